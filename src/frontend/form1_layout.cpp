#include "frontend/form1_layout.h"

namespace AolIdle {

const ControlLayout* FindForm1Control(std::string_view name) {
    for (const ControlLayout& control : kForm1Controls) {
        if (control.name == name) return &control;
    }
    return nullptr;
}

}  // namespace AolIdle
