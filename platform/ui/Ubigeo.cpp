/*
 * Offers a three-level cascade of combo boxes filled from a catalogue: departments, then the
 * provinces under the chosen department, then the districts under the chosen province, matched by
 * code prefix. A place is listed only when at least one district under it passes the filter set by
 * the two selection flags and the two region masks. Choosing in one combo refills the ones below
 * it. Each change of catalogue or filter rebuilds the whole cascade and tries to keep the selected
 * district code.
 */
#include "Ubigeo.h"

#include <algorithm>

#include "ComboBox.h"
#include "Label.h"
#include "Ui.h"
#include "vb/vb.h"

namespace ui {

namespace {
// True when both masks have '1' at the same position; only the common length is compared, so a
// shorter mask never matches beyond its end.
bool Shares(const std::string& a, const std::string& b) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] == '1' && b[i] == '1') return true;
    return false;
}
bool HasFlag(const std::string& mask) { return mask.find('1') != std::string::npos; }
}  // namespace

VXQUbigeo::VXQUbigeo(QWidget* parent) : QWidget(parent), Control(this) {
    setFocusPolicy(Qt::NoFocus);
    lblDep_ = new Label(this, "Departamento :");
    lblProv_ = new Label(this, "Provincia :");
    lblDist_ = new Label(this, "Distrito :");
    cboDep_ = new ComboBox(this);
    cboProv_ = new ComboBox(this);
    cboDist_ = new ComboBox(this);
    // A choice in one combo refills every level below it, since fillProvinces ends by calling
    // fillDistricts.
    cboDep_->OnClick = [this] { fillProvinces(); };
    cboProv_->OnClick = [this] { fillDistricts(); };
    Move(0, 0, 5400, 1320);
}

VXQUbigeo::~VXQUbigeo() = default;

void VXQUbigeo::resizeEvent(QResizeEvent*) {
    const int labelW = 1500, rowH = 420;
    // The combos take the width left after the label column and a 60-twip gap, never less than 600
    // twips.
    const int comboW = std::max(600, TwipsFromPx(width()) - labelW - 60);
    Label* labels[3] = {lblDep_, lblProv_, lblDist_};
    ComboBox* combos[3] = {cboDep_, cboProv_, cboDist_};
    for (int i = 0; i < 3; ++i) {
        labels[i]->Move(0, i * rowH + 60, labelW, 255);
        combos[i]->Move(labelW, i * rowH, comboW, 315);
    }
}

// A null source leaves all three lists empty, so the rebuild clears every combo. Departments carry
// no masks; provinces and districts keep two mask fields cut from funcion.
void VXQUbigeo::SetCatalogue(const CatalogueSource* source) {
    source_ = source;
    deps_.clear();
    provs_.clear();
    dists_.clear();
    if (source_) {
        for (const CatalogueRow& r : source_->Rows("030"))
            deps_.push_back({vb::Trim(r.argumento), vb::Trim(vb::Mid(r.funcion, 1, 25)), "", ""});
        for (const CatalogueRow& r : source_->Rows("031"))
            provs_.push_back({vb::Trim(r.argumento), vb::Trim(vb::Mid(r.funcion, 1, 25)), vb::Mid(r.funcion, 27, 10),
                              vb::Mid(r.funcion, 38, 10)});
        for (const CatalogueRow& r : source_->Rows("001"))
            dists_.push_back({vb::Trim(r.argumento), vb::Trim(vb::Mid(r.funcion, 1, 30)), vb::Mid(r.funcion, 60, 10),
                              vb::Mid(r.funcion, 71, 10)});
    }
    rebuild();
}

const VXQUbigeo::Place* VXQUbigeo::province(const std::string& code) const {
    for (const Place& p : provs_) if (p.code == code) return &p;
    return nullptr;
}

// With neither filter active every district is offered. Otherwise a district passes a filter when
// its own mask, or its province's (the first four characters of its code), shares a flagged
// position with that filter's mask; passing either filter is enough. Example: selAmazonia "A",
// regionAmazonia "010", district maskA "001", province maskA "011": the province shares position
// 1, so the district is offered.
bool VXQUbigeo::offered(const Place& d) const {
    const bool amazon = selAmazonia_ == "A" && HasFlag(regionAmazonia_);
    const bool frontier = selFrontera_ == "A" && HasFlag(zonaFrontera_);
    if (!amazon && !frontier) return true;
    const Place* p = province(d.code.substr(0, 4));
    if (amazon && (Shares(d.maskA, regionAmazonia_) || (p && Shares(p->maskA, regionAmazonia_)))) return true;
    if (frontier && (Shares(d.maskB, zonaFrontera_) || (p && Shares(p->maskB, zonaFrontera_)))) return true;
    return false;
}

// rfind(code, 0) is a prefix test: true when any offered district's code starts with code.
bool VXQUbigeo::offersDistrictUnder(const std::string& code) const {
    return std::any_of(dists_.begin(), dists_.end(),
                       [&](const Place& d) { return d.code.rfind(code, 0) == 0 && offered(d); });
}

void VXQUbigeo::SetSelamazonia(std::string_view v) { selAmazonia_ = std::string(v); rebuild(); }
void VXQUbigeo::SetSelfrontera(std::string_view v) { selFrontera_ = std::string(v); rebuild(); }
void VXQUbigeo::SetRegionamazonia(std::string_view v) { regionAmazonia_ = std::string(v); rebuild(); }
void VXQUbigeo::SetZonafrontera(std::string_view v) { zonaFrontera_ = std::string(v); rebuild(); }

std::string VXQUbigeo::chosen(const ComboBox& cbo, const std::vector<std::string>& codes) const {
    const int i = cbo.ListIndex();
    return i >= 0 && i < static_cast<int>(codes.size()) ? codes[static_cast<size_t>(i)] : std::string();
}

void VXQUbigeo::fillDepartments() {
    cboDep_->Clear();
    depCodes_.clear();
    for (const Place& dep : deps_) {
        // A department with no offered district is skipped, which keeps the combo rows and
        // depCodes_ aligned index for index.
        if (!offersDistrictUnder(dep.code)) continue;
        depCodes_.push_back(dep.code);
        cboDep_->AddItem(dep.name);
    }
    fillProvinces();
}

void VXQUbigeo::fillProvinces() {
    cboProv_->Clear();
    provCodes_.clear();
    // Empty when nothing is chosen, which leaves the provinces and districts empty.
    const std::string dep = chosen(*cboDep_, depCodes_);
    if (!dep.empty()) {
        for (const Place& p : provs_) {
            if (p.code.rfind(dep, 0) != 0 || !offersDistrictUnder(p.code)) continue;
            provCodes_.push_back(p.code);
            cboProv_->AddItem(p.name);
        }
    }
    fillDistricts();
}

void VXQUbigeo::fillDistricts() {
    cboDist_->Clear();
    distCodes_.clear();
    const std::string prov = chosen(*cboProv_, provCodes_);
    if (prov.empty()) return;
    for (const Place& d : dists_) {
        // Only six-character codes under the chosen province are listed as districts.
        if (d.code.size() != 6 || d.code.rfind(prov, 0) != 0 || !offered(d)) continue;
        distCodes_.push_back(d.code);
        cboDist_->AddItem(d.name);
    }
}

void VXQUbigeo::rebuild() {
    // The district is read before the refill clears it; if the filter now hides it,
    // SetCodigoubigeo leaves the levels it cannot find unselected.
    const std::string keep = codigoubigeo();
    fillDepartments();
    if (!keep.empty()) SetCodigoubigeo(keep);
}

std::string VXQUbigeo::codigoubigeo() const { return chosen(*cboDist_, distCodes_); }

void VXQUbigeo::SetCodigoubigeo(std::string_view code) {
    const std::string c = vb::Trim(code);
    auto pick = [](ComboBox& cbo, const std::vector<std::string>& codes, const std::string& want) {
        const auto it = std::find(codes.begin(), codes.end(), want);
        cbo.SetListIndex(it == codes.end() ? -1 : static_cast<int>(it - codes.begin()));
        return it != codes.end();
    };
    // Codes are trimmed, and anything not six characters long clears the department and refills
    // what lies below. Code 150101 is looked up as department 15, then province 1501, then the
    // whole code; the first level not listed stops the search.
    if (c.size() != 6) { cboDep_->SetListIndex(-1); fillProvinces(); return; }
    if (!pick(*cboDep_, depCodes_, c.substr(0, 2))) { fillProvinces(); return; }
    if (!pick(*cboProv_, provCodes_, c.substr(0, 4))) { fillDistricts(); return; }
    pick(*cboDist_, distCodes_, c);
}

std::string VXQUbigeo::descripcionubigeo() const {
    // Empty unless a district is chosen; otherwise the three shown names joined by " - ".
    if (codigoubigeo().empty()) return {};
    return cboDep_->Text() + " - " + cboProv_->Text() + " - " + cboDist_->Text();
}

// Copies of the codes listed now, in the combo's order.
std::vector<std::string> VXQUbigeo::Departments() const { return depCodes_; }
std::vector<std::string> VXQUbigeo::Provinces() const { return provCodes_; }
std::vector<std::string> VXQUbigeo::Districts() const { return distCodes_; }

}  // namespace ui
