// platform/vehicle/VehicleCatalog.h
// The selectable vehicles of data/vehicles.json: shape, wheels, mass, engine, gearbox, brakes,
// grip, steering, suspension and colours, read and checked once at start-up.
//
// The car's own frame: origin on the ground midway between the axles and between the wheels,
// +Z forward, +Y up, +X right; metres throughout. The shape is two boxes and four wheels:
//   body   a box `length` x `width` x `height`, centred in X and Z, its bottom `groundClearance`
//          above the ground;
//   cabin  sits on the body's top face: `height` tall, its bottom `length` long and its top
//          `length * topTaper` long (a trapezoid seen from the side, both ends sloping equally),
//          0.9 of the body's width, centred at Z = `offset`;
//   wheels cylinders of `radius` and `width` with their centres at X = +-track/2,
//          Z = +-wheelbase/2, Y = radius when the car stands at rest.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

namespace platform {

enum class DriveType { FWD = 0, RWD = 1, AWD = 2 };

struct TorquePoint {
    float rpm;
    float torque;  ///< N·m at the crankshaft at full throttle
};

struct VehicleData {
    std::string id;           ///< stable key, e.g. "sedan"
    std::string displayName;  ///< shown in the garage

    struct Body {
        float length, width, height, groundClearance;  ///< m
    } body{};
    struct Cabin {
        float length, height;  ///< m, bottom length and height above the body
        float offset;          ///< m along +Z of the cabin's centre from the body's centre
        float topTaper;        ///< top length / bottom length, (0, 1]
    } cabin{};
    struct Wheels {
        float wheelbase, track;  ///< m between axle centres, between wheel centres
        float radius, width;     ///< m
        float mass;              ///< kg per wheel
    } wheels{};

    float mass = 0.0f;                ///< kg, the whole car
    float centreOfMassHeight = 0.0f;  ///< m above the ground

    struct Engine {
        float idleRpm, maxRpm;
        std::vector<TorquePoint> torqueCurve;  ///< rising rpm, first at or below idle
        /// N·m at `rpm`, linear between points and held flat past the ends.
        float torqueAt(float rpm) const;
        float peakTorque() const;
    } engine{};

    DriveType drive = DriveType::FWD;
    struct Gearbox {
        std::vector<float> ratios;  ///< forward gears, first gear first, falling
        float reverse;              ///< ratio of reverse, positive
        float finalDrive;
    } gearbox{};
    struct Brakes {
        float torque;           ///< N·m per wheel at full brake
        float handbrakeTorque;  ///< N·m per rear wheel
    } brakes{};

    float grip = 1.0f;  ///< tyre grip factor, 1 for an ordinary road tyre
    struct Steering {
        float lock;           ///< degrees of the front wheels at full lock, standing still
        float highSpeedLock;  ///< degrees at full lock from `highSpeedAt` on
        float highSpeedAt;    ///< km/h
    } steering{};
    struct Suspension {
        float distance;        ///< m of wheel travel
        float spring;          ///< N/m
        float damper;          ///< N·s/m
        float targetPosition;  ///< fraction of the travel compressed at rest, 0 to 1
    } suspension{};

    /// sRGB, each channel 0 to 1, from "#RRGGBB".
    struct Colours {
        glm::vec3 body, cabin, trim;
    } colours{};
};

struct VehicleCatalogLoad;

class VehicleCatalog {
public:
    /// Reads and checks the file; a failure is also logged as an error.
    [[nodiscard]] static VehicleCatalogLoad load(const std::filesystem::path& file);
    /// Checks `json`, naming `fileName` in the error.
    [[nodiscard]] static VehicleCatalogLoad parse(std::string_view json, std::string_view fileName);

    const std::vector<VehicleData>& vehicles() const { return m_vehicles; }
    /// The vehicle with this id, or nullptr.
    const VehicleData* find(std::string_view id) const;
    int size() const { return static_cast<int>(m_vehicles.size()); }

private:
    std::vector<VehicleData> m_vehicles;
};

/// A catalog, or why there is none: "<file>: <JSON pointer>: <what is wrong>".
struct VehicleCatalogLoad {
    std::optional<VehicleCatalog> catalog;
    std::string error;
};

}  // namespace platform
