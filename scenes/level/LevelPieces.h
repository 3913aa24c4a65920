// scenes/level/LevelPieces.h
// Builds one piece of a level from its data: a checkpoint, bay, hurdle, race line, prop,
// mechanism or trigger area, with the looks they share, under the object the level builder gives.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "scenes/level/LevelData.h"

namespace engine {
class Material;
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace scenes::pieces {

/// Objects a level's triggers can act on, by their ids in the level file.
using ObjectsById = std::map<std::string, engine::SceneObject*>;

/// The materials every level of a scene shares, made once per scene.
struct Looks {
    Looks();

    std::shared_ptr<engine::Material> waiting;
    std::shared_ptr<engine::Material> next;
    std::shared_ptr<engine::Material> finish;
    std::shared_ptr<engine::Material> marker;
    std::shared_ptr<engine::Material> bayLines;
    std::shared_ptr<engine::Material> bayGreen;
    std::shared_ptr<engine::Material> gold;
    std::shared_ptr<engine::Material> steel;
    std::shared_ptr<engine::Material> crate;
    std::shared_ptr<engine::Material> barrel;
    std::shared_ptr<engine::Material> hint;
};

/// An empty object under `parent`, placed at `pose`.
engine::SceneObject& child(std::string name, engine::SceneObject& parent, const Pose& pose = {});

/// A plane lying just above the ground, for painted outlines and markings.
engine::SceneObject& decal(std::string name, const glm::vec2& size,
                           std::shared_ptr<engine::Material> mat, engine::SceneObject& parent,
                           float lift = 0.012f);

/// The level's brake zones, each a trigger box carrying its BrakeZone, under one object whose
/// BrakeZonesContainer lists them (and draws them on the developer's key).
engine::SceneObject& buildBrakeZones(const std::vector<BrakeZoneData>& zones,
                                     engine::SceneObject& parent);

/// A burst of sparks, stopped until its object is switched on.
engine::ParticleSystem& sparks(engine::SceneObject& object, const glm::vec4& a, const glm::vec4& b,
                               int count, float speed);

/// A checkpoint: its beacon (the checkpoint's own renderer), its volume and a floating marker
/// (meshPick). Only the start of the chain is open and visible; the rest wait to be revealed.
engine::SceneObject& buildCheckPoint(const CheckPointData& c, engine::SceneObject& parent,
                                     const Looks& looks);

/// The finish effect the finish point activates: sparks and the success jingle.
engine::SceneObject& buildFinishEffect(engine::SceneObject& parent, const Pose& at);

engine::SceneObject& buildHurdle(const HurdleData& h, engine::SceneObject& parent);
engine::SceneObject& buildBay(const BayData& b, engine::SceneObject& parent, const Looks& looks);
/// A race line; with a `route`, also the halfway mark its laps must pass.
engine::SceneObject& buildRaceLine(const RaceLineData& r, const WaypointsData& route,
                                   engine::SceneObject& parent, const Looks& looks);

void buildCoin(const CoinData& c, engine::SceneObject& parent, const Looks& looks);
void buildCrate(const CrateData& c, engine::SceneObject& parent, const Looks& looks);
engine::SceneObject& buildCarLift(const CarLiftData& l, engine::SceneObject& parent,
                                  const Looks& looks);
engine::SceneObject& buildShuttle(const ShuttleData& s, engine::SceneObject& parent);
engine::SceneObject& buildExplosive(const ExplosiveData& e, engine::SceneObject& parent,
                                    const Looks& looks);

/// A faint square on the ground marking an area that reacts to the car.
engine::SceneObject& buildArea(const AreaData& a, const char* fallbackName,
                               engine::SceneObject& parent,
                               const std::shared_ptr<engine::Material>& mat);

engine::SceneObject& buildTriggerArea(const TriggerData& t, engine::SceneObject& parent);

/// Wires a trigger's area to the object its data names (built by then, whatever its kind).
void wireTrigger(const TriggerData& t, engine::SceneObject& area, const ObjectsById& objects);

}  // namespace scenes::pieces
