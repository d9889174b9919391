#include "frontend/form1_layout.h"

namespace AolIdle {

const ControlSpec* FindForm1Control(std::string_view name) {
    for (const ControlSpec& control : kForm1Controls) {
        if (control.name == name) return &control;
    }
    return nullptr;
}

}  // namespace AolIdle
