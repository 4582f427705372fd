#pragma once
// The family's payment-method control: the payment kind formapago ("E" cash, "C" cheque, "X"
// none chosen yet), the bank code banco (two characters, "XX" none chosen), the cheque number
// numcheque and the amount importe. The program writes and reads these texts; the user chooses
// cash or cheque and, for a cheque, the bank (from the banks catalogue "004") and its number.
// Writing a property runs no handler of the program; OnChange runs after each change the user
// makes (kind, bank or cheque number), so that the program can read the new state at once.
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Catalogue.h"
#include "Control.h"
#include "OptionGroup.h"

namespace ui {

class ComboBox;
class Label;
class TextBox;

class VXQFormaDePago : public QWidget, public Control {
public:
    explicit VXQFormaDePago(QWidget* parent);
    ~VXQFormaDePago() override;

    void SetCatalogue(const CatalogueSource* source);   // reads the banks

    const std::string& formapago() const { return formaPago_; }
    void SetFormapago(std::string_view kind);
    std::string banco() const;
    void SetBanco(std::string_view code);
    std::string numcheque() const;
    void SetNumcheque(std::string_view number);
    const std::string& importe() const { return importe_; }
    void SetImporte(std::string_view amount);

    OptionGroup& Kind() { return optKind_; }   // 0 "Efectivo", 1 "Cheque"
    ComboBox& BankList() { return *cboBanco_; }
    TextBox& ChequeNumber() { return *txtCheque_; }

    std::function<void()> OnChange;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void showKind();
    void userChanged();
    std::string formaPago_ = "X";
    std::string importe_;
    std::string bancoSinLista_ = "XX";
    std::vector<std::string> bankCodes_;
    OptionGroup optKind_;
    Label *lblImporte_, *lblBanco_, *lblCheque_, *lblMonto_;
    ComboBox* cboBanco_;
    TextBox* txtCheque_;
    bool writing_ = false;
};

}  // namespace ui
