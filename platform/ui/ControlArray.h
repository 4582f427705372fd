#pragma once
// A control array: controls of one kind addressed by an index (a box number, a button index).
// The elements are widgets owned by their container; the array only finds them.
#include <map>
#include <stdexcept>
#include <string>

namespace ui {

template <class T>
class ControlArray {
public:
    T& Add(int index, T* control) {
        items_[index] = control;
        return *control;
    }
    bool Exists(int index) const { return items_.count(index) != 0; }
    T& operator()(int index) const {
        auto it = items_.find(index);
        if (it == items_.end()) throw std::out_of_range("control array element " + std::to_string(index) + " does not exist");
        return *it->second;
    }
    int Count() const { return static_cast<int>(items_.size()); }
    int LBound() const { return items_.empty() ? 0 : items_.begin()->first; }
    int UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::map<int, T*> items_;
};

}  // namespace ui
