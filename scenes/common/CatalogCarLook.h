// scenes/common/CatalogCarLook.h
// How a catalog car looks: the body, cabin, wheels and paint of its data as the vehicle model
// builder takes them. Every scene that shows a catalog car draws it from here, so a car looks
// the same in the showcase, in a level and in the garage.
#pragma once

#include "content/CarModel.h"

namespace platform {
struct VehicleData;
}

namespace scenes {

content::CarShape catalogCarShape(const platform::VehicleData& vehicle);

}  // namespace scenes
