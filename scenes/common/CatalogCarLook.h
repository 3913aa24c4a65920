// scenes/common/CatalogCarLook.h
// How a catalog car looks: the body, cabin, wheels and paint of its data as the vehicle model
// builder takes them. Every scene that shows a catalog car draws it from here, so a car looks
// the same in the showcase, in a level and in the garage.
#pragma once

#include "engine/render/VehicleModel.h"

namespace platform {
struct VehicleData;
}

namespace scenes {

engine::VehicleShape catalogCarShape(const platform::VehicleData& vehicle);

}  // namespace scenes
