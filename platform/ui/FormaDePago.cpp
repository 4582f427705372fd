/*
 * A payment entry control: two options choose cash ("E") or cheque ("C"), a label shows the
 * amount, and a bank list with a cheque number box is enabled only for a cheque. Bank captions
 * come from catalogue "004", and bankCodes_ holds their codes at the same indexes as the list
 * items. Every programmatic write sets writing_, so OnChange fires only for the user's own clicks
 * and typing.
 */
#include "FormaDePago.h"

#include <algorithm>

#include "ComboBox.h"
#include "KeyFilter.h"
#include "Label.h"
#include "TextBox.h"
#include "Ui.h"
#include "vb/vb.h"

namespace ui {

VXQFormaDePago::VXQFormaDePago(QWidget* parent) : QWidget(parent), Control(this) {
    setFocusPolicy(Qt::NoFocus);
    optKind_.Add(this, 0, "Efectivo");
    optKind_.Add(this, 1, "Cheque");
    lblImporte_ = new Label(this, "Importe a pagar :");
    lblMonto_ = new Label(this, "");
    lblMonto_->SetAlignment(1);
    lblMonto_->SetBorderStyle(1);
    lblBanco_ = new Label(this, "Banco :");
    cboBanco_ = new ComboBox(this);
    lblCheque_ = new Label(this, "Nro. Cheque :");
    txtCheque_ = new TextBox(this);
    txtCheque_->SetMaxLength(8);
    txtCheque_->SetBlockPaste(true);
    // Each typed key goes through KeyDigits; paste is blocked, so the key filter is the only way
    // text gets in.
    txtCheque_->OnKeyPress = [](int& k) { k = KeyDigits(k); };
    optKind_.OnClick = [this](int index) {
        if (writing_) return;
        // Index 1 is the cheque option; any other index counts as cash.
        formaPago_ = index == 1 ? "C" : "E";
        showKind();
        userChanged();
    };
    cboBanco_->OnClick = [this] { userChanged(); };
    txtCheque_->OnChange = [this] { userChanged(); };
    Move(0, 0, 5400, 1380);
}

VXQFormaDePago::~VXQFormaDePago() = default;

// Positions are in twips. The amount label and the bank list stretch to the control's width, never
// below 600: at the default 5400 the label is 1260 wide and the list 3900.
void VXQFormaDePago::resizeEvent(QResizeEvent*) {
    optKind_(0).Move(120, 60, 1200, 255);
    optKind_(1).Move(1440, 60, 1200, 255);
    lblImporte_->Move(2760, 90, 1300, 255);
    lblMonto_->Move(4080, 40, std::max(600, TwipsFromPx(width()) - 4140), 300);
    lblBanco_->Move(120, 510, 1200, 255);
    cboBanco_->Move(1440, 470, std::max(600, TwipsFromPx(width()) - 1500), 315);
    lblCheque_->Move(120, 930, 1300, 255);
    txtCheque_->Move(1440, 890, 1500, 285);
}

void VXQFormaDePago::userChanged() {
    if (!writing_ && OnChange) OnChange();
}

void VXQFormaDePago::SetCatalogue(const CatalogueSource* source) {
    // The selected code is kept before refilling and put back by SetBanco, or held as a code not
    // in the list.
    const std::string keep = banco();
    writing_ = true;
    cboBanco_->Clear();
    bankCodes_.clear();
    if (source) {
        for (const CatalogueRow& r : source->Rows("004")) {
            const std::string code = vb::Mid(r.argumento, 1, 2);
            // The skip tests the whole trimmed argument, while the stored code is only its first
            // two characters.
            if (vb::Trim(r.argumento) == "00") continue;
            bankCodes_.push_back(code);
            cboBanco_->AddItem(vb::Trim(vb::Mid(r.funcion, 1, 36)));
        }
    }
    writing_ = false;
    SetBanco(keep);
}

void VXQFormaDePago::showKind() {
    const bool cheque = formaPago_ == "C";
    cboBanco_->SetEnabled(cheque);
    txtCheque_->SetEnabled(cheque);
    lblBanco_->SetEnabled(cheque);
    lblCheque_->SetEnabled(cheque);
}

void VXQFormaDePago::SetFormapago(std::string_view kind) {
    formaPago_ = std::string(kind);
    writing_ = true;
    // Any kind other than "C" or "E" clears both options, and showKind then disables the cheque
    // fields.
    if (formaPago_ == "C") optKind_(1).SetValue(true);
    else if (formaPago_ == "E") optKind_(0).SetValue(true);
    else optKind_.ClearAll();
    writing_ = false;
    showKind();
}

std::string VXQFormaDePago::banco() const {
    const int i = cboBanco_->ListIndex();
    if (i >= 0 && i < static_cast<int>(bankCodes_.size())) return bankCodes_[static_cast<size_t>(i)];
    // With no item selected, this is the code held by SetBanco: "XX", or a code missing from the
    // list, such as "17", returned as written.
    return bancoSinLista_;
}

void VXQFormaDePago::SetBanco(std::string_view code) {
    const std::string c(code);
    const auto it = std::find(bankCodes_.begin(), bankCodes_.end(), c);
    writing_ = true;
    if (it != bankCodes_.end()) {
        cboBanco_->SetListIndex(static_cast<int>(it - bankCodes_.begin()));
        bancoSinLista_ = "XX";
    } else {
        cboBanco_->SetListIndex(-1);
        bancoSinLista_ = c.empty() ? "XX" : c;   // a code not in the list is kept as written
    }
    writing_ = false;
}

std::string VXQFormaDePago::numcheque() const { return txtCheque_->Text(); }

void VXQFormaDePago::SetNumcheque(std::string_view number) {
    writing_ = true;
    txtCheque_->SetText(number);
    writing_ = false;
}

void VXQFormaDePago::SetImporte(std::string_view amount) {
    importe_ = std::string(amount);
    lblMonto_->SetCaption(importe_);
}

}  // namespace ui
