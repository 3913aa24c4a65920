// scenes/common/CatalogCarLook.cpp
#include "scenes/common/CatalogCarLook.h"

#include "platform/vehicle/VehicleCatalog.h"

namespace scenes {

// Copies a catalog car's measurements and paint field by field into the shape the model builder
// takes. Nothing is scaled or checked, and a CarShape field that is not assigned here keeps its
// default, so a new one needs its own line.
content::CarShape catalogCarShape(const platform::VehicleData& v) {
    content::CarShape s;
    s.length = v.body.length;
    s.width = v.body.width;
    s.height = v.body.height;
    s.groundClearance = v.body.groundClearance;
    s.cabinLength = v.cabin.length;
    s.cabinHeight = v.cabin.height;
    s.cabinOffset = v.cabin.offset;
    s.cabinTopTaper = v.cabin.topTaper;
    s.wheelbase = v.wheels.wheelbase;
    s.track = v.wheels.track;
    s.wheelRadius = v.wheels.radius;
    s.wheelWidth = v.wheels.width;
    s.bodyColor = v.colours.body;
    s.cabinColor = v.colours.cabin;
    s.trimColor = v.colours.trim;
    return s;
}

}  // namespace scenes
