/*
 * Steps a headless engine by hand and checks how bodies move and how trigger boxes report
 * contacts. The motion tests set a velocity or push, run a few frames and compare the result with
 * the arithmetic of single steps. The trigger tests place boxes along z and compare what a
 * recorder component notes in each frame. Physics advances only when enough scaled time has
 * gathered for a fixed step, so a frame can pass with no movement and no contact.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/TempFolder.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/world/Collider.hpp"
#include "platform/world/Rigidbody.hpp"
#include "support/Harness.hpp"

namespace {

using platform::Collider;
using platform::ForceMode;
using platform::Object;
using platform::Rigidbody;
using platform::Vec3;
using testing_support::TempFolder;

// As long as the default physics step, so one frame runs one step unless a test changes the step
// or the time scale.
constexpr double kFrame = 1.0 / 60.0;

class Physics : public ::testing::Test {
  protected:
    TempFolder temp;
    // Uses the temporary folder's path, so temp has to be declared first; it is then also
    // destroyed after the engine.
    platform::Engine engine{platform::headlessConfig(0, temp.path())};

    void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.tick(kFrame);
    }
};

TEST_F(Physics, PushesChangeTheVelocityOnceByTheirMode) {
    struct Case {
        ForceMode mode;
        float expectedSpeedChange;  // for a push of 6 on a mass of 2
    };
    // A force is spread over time and counts for one step: 6 / 2 / 60 = 0.05. An impulse counts
    // whole: 6 / 2 = 3.
    for (const Case& c : {Case{ForceMode::Force, 3.0f / 60.0f}, Case{ForceMode::Impulse, 3.0f}}) {
        Object& object = engine.create("body");
        auto& body = object.add<Rigidbody>();
        body.mass = 2.0f;
        body.velocity = {0.0f, 0.0f, 1.0f};
        body.addForce({0.0f, 0.0f, 6.0f}, c.mode);

        frames(1);
        EXPECT_FLOAT_EQ(body.velocity.z, 1.0f + c.expectedSpeedChange);
        // The step moves the body with the velocity it has after the push: for the impulse that is
        // 4 / 60, not 1 / 60.
        EXPECT_FLOAT_EQ(object.position().z, body.velocity.z / 60.0f);
        frames(3);
        EXPECT_FLOAT_EQ(body.velocity.z, 1.0f + c.expectedSpeedChange) << "applied only once";
        engine.destroy(object);
    }
}

TEST_F(Physics, DragSlowsByItsShareOfEachStepAndNeverReverses) {
    auto& slowed = engine.create("slowed").add<Rigidbody>();
    slowed.velocity = {0.0f, 0.0f, 10.0f};
    slowed.drag = 0.25f;
    auto& braked = engine.create("braked").add<Rigidbody>();
    braked.velocity = {0.0f, 0.0f, 10.0f};
    braked.drag = 100.0f;  // drag * dt above 1

    frames(60);
    // Each step multiplies the speed by 1 - drag * dt, so 60 steps leave about 7.78 of the 10.
    EXPECT_NEAR(slowed.velocity.z, 10.0f * std::pow(1.0f - 0.25f / 60.0f, 60.0f), 1e-4f);
    // Here drag * dt is 100 / 60, about 1.67. The factor stops at zero, as a negative one would
    // send the body backwards.
    EXPECT_EQ(braked.velocity.z, 0.0f);
}

TEST_F(Physics, TimeScaleZeroFreezesBodiesAndKeepsTheirPushes) {
    Object& object = engine.create("body");
    auto& body = object.add<Rigidbody>();
    body.velocity = {0.0f, 0.0f, 5.0f};
    frames(1);
    const float z = object.position().z;

    engine.time().setTimeScale(0.0);
    // Added while no step runs, so the force has to wait for time to move again.
    body.addForce({0.0f, 0.0f, 60.0f});
    frames(10);
    EXPECT_EQ(object.position().z, z);
    EXPECT_EQ(body.velocity.z, 5.0f);

    engine.time().setTimeScale(1.0);
    frames(2);
    // The waiting force is used by one step only and adds 60 / 60 = 1 to the 5; using it in both
    // frames would give 7.
    EXPECT_FLOAT_EQ(body.velocity.z, 6.0f);
}

TEST_F(Physics, ALongerStepCarriesFrameTimeOver) {
    // A step now takes two frames to fill. The first and third frames only save up time, and each
    // step moves the body 30 / 30 = 1 unit, giving 0, 1, 1, 2.
    engine.time().setFixedDeltaTime(1.0 / 30.0);
    Object& object = engine.create("body");
    object.add<Rigidbody>().velocity = {0.0f, 0.0f, 30.0f};

    std::vector<float> positions;
    for (int i = 0; i < 4; ++i) {
        frames(1);
        positions.push_back(object.position().z);
    }
    EXPECT_EQ(positions[0], 0.0f);
    EXPECT_FLOAT_EQ(positions[1], 1.0f);
    EXPECT_FLOAT_EQ(positions[2], 1.0f);
    EXPECT_FLOAT_EQ(positions[3], 2.0f);
}

TEST_F(Physics, BodiesMoveInWorldSpaceAndKinematicOnesStayPut) {
    Object& parent = engine.create("parent");
    parent.transform.localPosition = {5.0f, 0.0f, 100.0f};
    parent.transform.localScale = {2.0f, 2.0f, 2.0f};
    Object& child = parent.createChild("child");
    child.add<Rigidbody>().velocity = {0.0f, 0.0f, 60.0f};
    Object& fixed = engine.create("fixed");
    auto& kinematic = fixed.add<Rigidbody>();
    kinematic.isKinematic = true;
    kinematic.velocity = {0.0f, 0.0f, 60.0f};
    kinematic.addForce({0.0f, 0.0f, 100.0f}, ForceMode::Impulse);

    frames(1);
    // Velocity is in world units: 60 / 60 = 1 takes the child from 100 to 101, which is only 0.5
    // inside a parent scaled by 2.
    EXPECT_FLOAT_EQ(child.position().z, 101.0f);
    EXPECT_FLOAT_EQ(child.transform.localPosition.z, 0.5f);
    EXPECT_EQ(fixed.position().z, 0.0f);
    // A kinematic body keeps its velocity too: the impulse is not added to it.
    EXPECT_EQ(kinematic.velocity.z, 60.0f);
}

TEST_F(Physics, ColliderBoxFollowsWorldPositionAndScale) {
    Object& parent = engine.create("parent");
    parent.transform.localPosition = {0.0f, 0.0f, 10.0f};
    parent.transform.localScale = {2.0f, 2.0f, -2.0f};
    Object& child = parent.createChild("child");
    child.transform.localPosition = {1.0f, 0.0f, 0.0f};
    auto& box = child.add<Collider>();
    box.center = {0.0f, 1.0f, 0.0f};
    box.size = {1.0f, 2.0f, 3.0f};

    // The box centre lands at (2, 2, 10) and the size doubles to (2, 4, 6), so z runs from 10 - 3
    // to 10 + 3. The negative z scale must not swap min and max.
    const platform::Bounds bounds = box.worldBounds();
    EXPECT_EQ(bounds.min, (Vec3{1.0f, 0.0f, 7.0f}));
    EXPECT_EQ(bounds.max, (Vec3{3.0f, 4.0f, 13.0f}));
}

// Writes down every contact reported to its object and runs an optional reaction to enters.
class ContactRecorder : public platform::Behaviour<ContactRecorder> {
  public:
    std::vector<std::string> contacts;            // "enter <name>" or "stay <name>"
    std::function<void(Collider&)> reactToEnter;  // run after recording an enter

    void onTriggerEnter(Collider& other) override {
        contacts.push_back("enter " + other.object().name());
        if (reactToEnter)
            reactToEnter(other);
    }
    void onTriggerStay(Collider& other) override {
        contacts.push_back("stay " + other.object().name());
    }
};

// Sets up one trigger box at the origin with a recorder on it. Boxes keep their default size, so a
// visitor on the z axis meets the trigger while its z is at most 1 away from zero.
class PhysicsTriggers : public Physics {
  protected:
    // These members are initialised from top to bottom, and the other two need this object, so the
    // order matters.
    Object& triggerObject = engine.create("zone");
    Collider& zone = addBox(triggerObject, true);
    ContactRecorder& recorder = triggerObject.add<ContactRecorder>();

    Collider& addBox(Object& object, bool isTrigger) {
        auto& box = object.add<Collider>();
        box.isTrigger = isTrigger;
        return box;
    }
    Object& visitor(std::string name, float z) {
        Object& object = engine.create(std::move(name));
        object.transform.localPosition = {0.0f, 0.0f, z};
        addBox(object, false);
        return object;
    }
    // Clears the record before the frame, so the result holds the contacts of that frame alone.
    std::vector<std::string> contactsOfFrame() {
        recorder.contacts.clear();
        frames(1);
        return recorder.contacts;
    }
    using Contacts = std::vector<std::string>;
};

TEST_F(PhysicsTriggers, EnterOnceThenStayUntilLeavingAndEnterAgainOnReturn) {
    Object& bird = visitor("bird", 0.5f);

    EXPECT_EQ(contactsOfFrame(), Contacts{"enter bird"});
    EXPECT_EQ(contactsOfFrame(), Contacts{"stay bird"});
    EXPECT_EQ(contactsOfFrame(), Contacts{"stay bird"});
    bird.transform.localPosition.z = 1.01f;  // the boxes no longer meet
    // The recorder notes no leaving, so it shows as an empty frame. The contact is forgotten all
    // the same, which is why the return below is an enter and not a stay.
    EXPECT_EQ(contactsOfFrame(), Contacts{});
    bird.transform.localPosition.z = 1.0f;  // faces touching count
    EXPECT_EQ(contactsOfFrame(), Contacts{"enter bird"});
}

TEST_F(PhysicsTriggers, SwitchedOffOrInactiveCollidersGiveNoContact) {
    Object& off = visitor("off", 0.0f);
    off.get<Collider>()->setEnabled(false);
    Object& hidden = visitor("hidden", 0.0f);
    hidden.setActive(false);
    addBox(triggerObject, false);  // a second box on the trigger's own object

    EXPECT_EQ(contactsOfFrame(), Contacts{});
    off.get<Collider>()->setEnabled(true);
    EXPECT_EQ(contactsOfFrame(), Contacts{"enter off"});
    zone.setEnabled(false);
    EXPECT_EQ(contactsOfFrame(), Contacts{});
    zone.setEnabled(true);
    // Switching the trigger off ended the contact, so the visitor that never moved enters again.
    EXPECT_EQ(contactsOfFrame(), Contacts{"enter off"});
}

TEST_F(PhysicsTriggers, NoContactsWhileTimeStands) {
    engine.time().setTimeScale(0.0);
    visitor("bird", 0.0f);
    // With time stopped no step looks for overlaps, so the enter is not lost but comes once time
    // runs.
    EXPECT_EQ(contactsOfFrame(), Contacts{});
    engine.time().setTimeScale(1.0);
    EXPECT_EQ(contactsOfFrame(), Contacts{"enter bird"});
}

TEST_F(PhysicsTriggers, AHandlerMayDestroyTheOtherObject) {
    Object& secondZone = engine.create("second zone");
    secondZone.transform.localPosition = {0.0f, 0.0f, 2.0f};  // meets the piece, not the zone
    addBox(secondZone, true);
    auto& secondRecorder = secondZone.add<ContactRecorder>();
    // Destroys the piece while contacts are being reported and the second zone, which touches it
    // at z 1.5, has yet to hear of it.
    recorder.reactToEnter = [&](Collider& other) { engine.destroy(other.object()); };
    visitor("piece", 1.0f);

    EXPECT_EQ(contactsOfFrame(), Contacts{"enter piece"});
    EXPECT_EQ(secondRecorder.contacts, Contacts{}) << "a destroyed piece meets nothing more";
    EXPECT_EQ(engine.find("piece"), nullptr);

    // A new piece in the same place is a new contact, whatever memory it reuses.
    recorder.reactToEnter = nullptr;
    visitor("next piece", 0.0f);
    EXPECT_EQ(contactsOfFrame(), Contacts{"enter next piece"});
}

// The check looks only at boxes near a trigger along z; a long box that begins far behind
// still meets it, and contacts come in scene order whatever their depth.
TEST_F(PhysicsTriggers, LongBoxesFromFarBehindMeetATriggerAndContactsComeInSceneOrder) {
    visitor("ahead", 0.4f);
    Object& longBox = visitor("long", -50.0f);
    longBox.get<Collider>()->size = {1.0f, 1.0f, 101.0f};  // from z -100.5 to 0.5
    visitor("behind", -0.4f);
    visitor("apart", -30.0f);

    // Creation order decides, not depth: by z the long box would come first and the one ahead
    // last. The box at -30 lies inside the long one, but neither is a trigger, so they report
    // nothing.
    EXPECT_EQ(contactsOfFrame(), (Contacts{"enter ahead", "enter long", "enter behind"}));
}

TEST_F(PhysicsTriggers, AHandlerMayReparentTheOtherObject) {
    recorder.reactToEnter = [&](Collider& other) {
        other.object().setParent(&triggerObject, true);
    };
    Object& sign = visitor("sign", 0.5f);

    EXPECT_EQ(contactsOfFrame(), Contacts{"enter sign"});
    EXPECT_EQ(sign.parent(), &triggerObject);
    EXPECT_FLOAT_EQ(sign.position().z, 0.5f);
    // Being a child of the trigger's object does not make the sign part of it: the contact goes on
    // as a stay, with no second enter.
    EXPECT_EQ(contactsOfFrame(), Contacts{"stay sign"});
}

}  // namespace
