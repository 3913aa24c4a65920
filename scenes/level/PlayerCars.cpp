// scenes/level/PlayerCars.cpp
#include "scenes/level/PlayerCars.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "content/SoundClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/level/NearCollider.h"
#include "game/vehicle/WheelSkidmarks.h"
#include "platform/vehicle/PlayerVehicles.h"
#include "platform/vehicle/VehicleCatalog.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleTemplates.h"
#include "scenes/common/CatalogCarLook.h"

namespace scenes {

namespace {

/// m above the ground of the car's roof.
float roofOf(const platform::VehicleData& v) {
    // Clearance lifts the body's underside, then body and cabin stack on top: 0.2 + 0.7 + 0.5
    // gives a roof at 1.4 m. Callers use the sum as a local Y on the car's root, so it holds only
    // while that origin sits at ground level.
    return v.body.groundClearance + v.body.height + v.cabin.height;
}

// The sensor is a child of the car, so it rides along without any code of its own. Both view
// objects hang below it and are handed to the NearCollider at the end, so they must exist before
// that component is added.
void addNearSensor(engine::SceneObject& root, const platform::VehicleData& v) {
    engine::SceneObject& sensor = engine::SceneObject::create("NearSensor", &root);
    const float top = roofOf(v);
    // 0.8 m of margin at the sides and 1.2 m at either end: close enough to mean "careful".
    sensor.addComponent<engine::BoxCollider>([&](engine::BoxCollider& b) {
        // A trigger reports overlaps without pushing; a solid box of this size would hold the car
        // off everything it came near.
        b.isTrigger = true;
        // The margins count twice, once for each side or end, so a car of 1.8 by 4.4 m gets a box
        // of 3.4 by 6.8 m. The height runs only from the underside to the roof, which keeps the
        // box off the road the car stands on.
        b.size = {v.body.width + 1.6f, top - v.body.groundClearance, v.body.length + 2.4f};
        // Midway between underside and roof: with 0.2 and 1.4 m the centre is at 0.8 m, and the
        // 1.2 m high box spans exactly that range.
        b.center = {0.0f, (top + v.body.groundClearance) * 0.5f, 0.0f};
    });

    // Rear view: a mirror strip at the top of the screen, looking back from above the boot.
    engine::SceneObject& rear = engine::SceneObject::create("RearViewCamera", &sensor);
    // Over the rear edge of the body and 0.15 m clear of the roof, so the car itself does not
    // block the view once the 180 degree yaw turns it backwards.
    rear.transform().setLocalPosition({0.0f, top + 0.15f, -v.body.length * 0.5f});
    rear.transform().setLocalEulerAngles({12.0f, 180.0f, 0.0f});
    rear.addComponent<engine::Camera>([](engine::Camera& c) {
        c.fieldOfView = 40.0f;
        c.depth = 3.0f;
        // Fractions of the screen: 0.36 + 0.28 leaves 0.36 on the right as well, so the strip is
        // centred, and 0.84 + 0.13 leaves a gap of 0.03 above it.
        c.rect = engine::ViewportRect{0.36f, 0.84f, 0.28f, 0.13f};
        c.farClipPlane = 150.0f;
    });
    // Top view: the HUD's framed corner view draws the car from above while this switch is on;
    // the sensor turns it on and off with that frame.
    engine::SceneObject& topView = engine::SceneObject::create("TopCamera", &sensor);
    // Only the rear view gets a Camera here; the top view object stays bare, because its active
    // state is all that matters.
    sensor.addComponent<game::NearCollider>([&](game::NearCollider& n) {
        n.rearViewCamera = rear;
        n.topCamera = topView;
    });
}

// Every source starts at volume 0 as a child of the car, so its sound comes from where the car is.
engine::AudioSource& carSoundSource(engine::SceneObject& root, const char* name,
                                    content::Sound sound, bool loop) {
    engine::SceneObject& object = engine::SceneObject::create(name, &root);
    return object.addComponent<engine::AudioSource>([&](engine::AudioSource& a) {
        a.clip = content::SoundClips::get(sound);
        a.loop = loop;
        // Loops run from the start, since CarSound only changes their volume and pitch and never
        // calls play() on them. The one-shot must wait for a collision.
        a.playOnAwake = loop;
        a.volume = 0.0f;  // CarSound sets it from the first frame
        a.spatialBlend = 0.6f;
        a.minDistance = 4.0f;
        a.maxDistance = 120.0f;
    });
}

void addSounds(engine::SceneObject& root) {
    engine::AudioSource& engineSound =
        carSoundSource(root, "EngineSound", content::Sound::ENGINE_LOOP, true);
    engine::AudioSource& tyres = carSoundSource(root, "TyreSound", content::Sound::TYRE_SKID, true);
    engine::AudioSource& crash = carSoundSource(root, "CrashSound", content::Sound::CRASH, false);
    root.addComponent<CarSound>([&](CarSound& s) {
        // The base template must have been built on this root already, or there is no controller
        // to find and CarSound does nothing for the engine and tyres.
        s.vehicle = root.getComponent<platform::VehicleController>();
        s.engine = engineSound;
        s.tyres = tyres;
        s.crash = crash;
    });
}

/// Each wheel leaves marks while it slides (a scene without skid marks draws none).
void addSkidMarking(engine::SceneObject& root) {
    // Used below without a null check: the root must already carry its VehicleController. A
    // missing wheel, by contrast, is just skipped.
    const auto* car = root.getComponent<platform::VehicleController>();
    for (const engine::Ref<engine::WheelCollider>& wheel :
         {car->frontLeft, car->frontRight, car->rearLeft, car->rearRight}) {
        if (wheel) {
            wheel->owner().addComponent<game::WheelSkidmarks>(
                [&](game::WheelSkidmarks& w) { w.vehicle = &root; });
        }
    }
}

}  // namespace

std::vector<engine::Template> playerCarTemplates(const platform::VehicleCatalog& catalog) {
    std::vector<engine::Template> out;
    for (const platform::VehicleData& v : catalog.vehicles()) {
        engine::Template base = platform::VehicleTemplates::fromData(v);
        // The builder captures the base template and the vehicle data by value, because it runs
        // later, when the loop variables are gone.
        out.push_back(engine::Template{
            v.id, [base, v](engine::SceneObject& root) {
                // Has to come first: the look, the sounds and the skid marks all look up the
                // VehicleController that this puts on the root.
                base.build(root);
                engine::SceneObject& model = engine::SceneObject::create("Model", &root);
                const content::CarModel parts = content::buildCarModel(model, catalogCarShape(v));
                root.addComponent<CarLook>([&](CarLook& look) {
                    look.vehicle = root.getComponent<platform::VehicleController>();
                    look.model = parts;
                });
                addNearSensor(root, v);
                addSounds(root);
                addSkidMarking(root);
            }});
    }
    return out;
}

void CarLook::lateUpdate() {
    if (!vehicle) {
        return;
    }
    // This order has to match that of model.wheelPivots, as both are read with the same index; a
    // mismatch would draw wheels at each other's places.
    const engine::WheelCollider* wheels[4] = {vehicle->frontLeft.get(), vehicle->frontRight.get(),
                                              vehicle->rearLeft.get(), vehicle->rearRight.get()};
    for (int i = 0; i < 4; ++i) {
        if (wheels[i] && model.wheelPivots[i]) {
            // The pose is in world space and is written as such, so the position of the "Model"
            // parent does not have to be taken into account.
            const engine::WheelCollider::Pose pose = wheels[i]->getWorldPose();
            model.wheelPivots[i]->transform().setPositionAndRotation(pose.position, pose.rotation);
        }
    }
    // The threshold ignores a trace of brake input, and a negative gear keeps the lights dark even
    // with the brake applied.
    const bool braking = vehicle->brakeInput() > 0.05f && vehicle->currentGear() >= 0;
    // The material is touched only when the state flips, not every frame. Without a material
    // m_braking keeps its old value.
    if (braking != m_braking && model.brakeLightMaterial) {
        m_braking = braking;
        if (braking) {
            model.brakeLightMaterial->enableKeyword("_EMISSION");
        } else {
            model.brakeLightMaterial->disableKeyword("_EMISSION");
        }
    }
}

namespace {
constexpr float kIdlePitch = 0.5f;       // the engine clip at idle revs
constexpr float kRedlinePitch = 2.5f;    // and at the redline
constexpr float kSlipForSqueal = 0.25f;  // sideways slip at which the tyres start to squeal
constexpr float kSlipForFullSqueal = 0.8f;
constexpr float kCrashSpeed = 2.5f;  // m/s of impact below which nothing crunches
constexpr float kFullCrashSpeed = 12.0f;
}  // namespace

void CarSound::lateUpdate() {
    const platform::VehicleController* car = vehicle.get();
    if (!car) {
        return;
    }
    if (engine::AudioSource* e = engine.get()) {
        const auto& data = car->vehicleData.engine;
        // At least 1, so that data with equal idle and maximum revs cannot cause a division by
        // zero.
        const float span = std::max(1.0f, data.maxRpm - data.idleRpm);
        // With idle at 800 and maximum at 6800, 3800 rpm gives 0.5 and so a pitch of 1.5. Revs
        // below idle, as while starting, stay at the idle pitch.
        const float revs = std::clamp((car->engineRpm() - data.idleRpm) / span, 0.0f, 1.0f);
        e->pitch = kIdlePitch + (kRedlinePitch - kIdlePitch) * revs;
        // From 0.35 off the throttle to 0.75 at full throttle. A stopped engine is only muted; its
        // loop runs on and needs no restart.
        e->volume = car->engineRunning() ? 0.35f + 0.4f * car->throttleInput() : 0.0f;
    }
    if (engine::AudioSource* t = tyres.get()) {
        // The worst wheel sets the squeal, so one sliding tyre is heard even while the others
        // grip.
        float slip = 0.0f;
        for (const engine::WheelCollider* w : {car->frontLeft.get(), car->frontRight.get(),
                                               car->rearLeft.get(), car->rearRight.get()}) {
            // A missing wheel and one without ground contact both give no hit and add no slip, so
            // a car in the air is silent.
            if (const auto hit = w ? w->getGroundHit() : std::nullopt) {
                slip = std::max(slip, std::fabs(hit->sidewaysSlip));
            }
        }
        // Slip of 0.25 or less is silent, 0.525 gives 0.35, and 0.8 or more gives the full 0.7.
        t->volume =
            0.7f *
            std::clamp((slip - kSlipForSqueal) / (kSlipForFullSqueal - kSlipForSqueal), 0.0f, 1.0f);
    }
}

void CarSound::onCollisionEnter(const engine::Collision& contact) {
    const float impact = glm::length(contact.relativeVelocity);
    engine::AudioSource* c = crash.get();
    if (!c || impact < kCrashSpeed) {
        return;
    }
    // The floor matters just above the threshold: 2.5 / 12 is about 0.21 and is raised to 0.25. An
    // impact of 6 m/s plays at 0.5, and 12 m/s or more at full volume.
    c->volume = std::clamp(impact / kFullCrashSpeed, 0.25f, 1.0f);
    c->play();
}

// The active car is looked up each frame, so the mount follows a change of car without being told.
void DashboardMount::lateUpdate() {
    const platform::VehicleController* car = platform::PlayerVehicles::active();
    if (!car) {
        return;
    }
    // In the car's own space: a body 1.8 m wide puts the mount at x = -0.45, and a cabin 2 m long
    // with no offset puts it at z = 0.8.
    const platform::VehicleData& v = car->vehicleData;
    // On the dashboard top, left of the middle, just behind the windscreen's foot.
    const glm::vec3 local(-0.25f * v.body.width, v.body.groundClearance + v.body.height + 0.01f,
                          v.cabin.offset + v.cabin.length * 0.5f - 0.2f);
    // Position and rotation are both copied from the car, so the mount leans and turns with it
    // without being its child.
    transform().setPositionAndRotation(car->transform().transformPoint(local),
                                       car->transform().rotation());
}

}  // namespace scenes
