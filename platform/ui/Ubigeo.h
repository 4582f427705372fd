#pragma once
// The family's place picker: a six-digit place code chosen department, then province, then
// district, from the place catalogue (departments "030", provinces "031", districts "001").
//
// Zone masks: ten flags "0"/"1". With selamazonia "A" and a mask in regionamazonia holding a
// "1", the picker offers the places whose mask A (districts: characters 60-69 of the record,
// provinces: 27-36) shares a flag with it; with selfrontera "A" and zonafrontera, likewise with
// mask B (districts 71-80, provinces 38-47); a district is also offered when its province
// matches. With neither filter ("T", the default) every place is offered. codigoubigeo gives the
// chosen district's code, or "" when none is chosen; writing it selects that place when offered.
#include <QWidget>
#include <string>
#include <string_view>
#include <vector>

#include "Catalogue.h"
#include "Control.h"

namespace ui {

class ComboBox;
class Label;

class VXQUbigeo : public QWidget, public Control {
public:
    explicit VXQUbigeo(QWidget* parent);
    ~VXQUbigeo() override;

    void SetCatalogue(const CatalogueSource* source);   // reads the catalogue again

    const std::string& selamazonia() const { return selAmazonia_; }
    const std::string& selfrontera() const { return selFrontera_; }
    const std::string& regionamazonia() const { return regionAmazonia_; }
    const std::string& zonafrontera() const { return zonaFrontera_; }
    void SetSelamazonia(std::string_view v);
    void SetSelfrontera(std::string_view v);
    void SetRegionamazonia(std::string_view v);
    void SetZonafrontera(std::string_view v);

    std::string codigoubigeo() const;
    void SetCodigoubigeo(std::string_view code);
    // "department - province - district" of the chosen place, "" when none.
    std::string descripcionubigeo() const;

    const std::string& mensajeerror() const { return mensajeError_; }
    const std::string& titulomensajeerror() const { return tituloMensajeError_; }
    void SetMensajeerror(std::string_view v) { mensajeError_ = std::string(v); }
    void SetTitulomensajeerror(std::string_view v) { tituloMensajeError_ = std::string(v); }

    // What the lists offer now: codes in order.
    std::vector<std::string> Departments() const;
    std::vector<std::string> Provinces() const;   // of the chosen department
    std::vector<std::string> Districts() const;   // of the chosen province

    ComboBox& DepartmentList() { return *cboDep_; }
    ComboBox& ProvinceList() { return *cboProv_; }
    ComboBox& DistrictList() { return *cboDist_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    struct Place { std::string code, name, maskA, maskB; };
    bool offered(const Place& district) const;
    bool offersDistrictUnder(const std::string& code) const;   // of a department or a province
    const Place* province(const std::string& code) const;
    void rebuild();   // keeps the chosen place when still offered
    void fillDepartments();
    void fillProvinces();
    void fillDistricts();
    std::string chosen(const ComboBox& cbo, const std::vector<std::string>& codes) const;

    const CatalogueSource* source_ = nullptr;
    std::vector<Place> deps_, provs_, dists_;
    std::vector<std::string> depCodes_, provCodes_, distCodes_;
    std::string selAmazonia_ = "T", selFrontera_ = "T", regionAmazonia_, zonaFrontera_;
    std::string mensajeError_, tituloMensajeError_;
    Label *lblDep_, *lblProv_, *lblDist_;
    ComboBox *cboDep_, *cboProv_, *cboDist_;
};

}  // namespace ui
