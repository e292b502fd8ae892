#pragma once
// A component that writes what happens to it into a shared list, so tests can check the order
// of lifecycle hooks, messages and pointer events.
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Input.hpp"
#include "platform/core/Object.hpp"

namespace testing_support {

class Recorder : public platform::Behaviour<Recorder> {
  public:
    explicit Recorder(std::vector<std::string>* events = nullptr, bool pressable = false)
        : events_(events), pressable_(pressable) {}

    void created() override { note("created"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    bool handlesPointer() const override { return pressable_; }
    void onPointerDown(const platform::PointerEvent&) override { note("down"); }
    void onPointerEnter(const platform::PointerEvent&) override { note("enter"); }
    void onPointerUp(const platform::PointerEvent&) override { note("up"); }
    bool receive(std::string_view message) override {
        if (message != "ping")
            return false;
        note("ping");
        return true;
    }

    bool recordUpdates = false;  // updates are noisy; most tests leave them out

  private:
    void note(const std::string& what) {
        if (events_ == nullptr || (what == "update" && !recordUpdates))
            return;
        events_->push_back(object().name() + ":" + what);
    }

    std::vector<std::string>* events_;  // where the events go
    bool pressable_;                    // opts in to pointer events
};

}  // namespace testing_support
