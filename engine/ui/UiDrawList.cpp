// engine/ui/UiDrawList.cpp
// Until an interface system runs, the renderer sees an empty list.
#include "engine/ui/UiDrawList.h"

namespace engine {

const UiDrawList& currentUiDrawList() {
    static const UiDrawList s_empty;
    return s_empty;
}

}  // namespace engine
