#pragma once
// A phone that writes down what the game asks of it: each buzz, and each change of the
// screen's wake lock ("awake", "asleep").
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/io/Device.hpp"

namespace testing_support {

class RecordingDevice : public platform::Device {
  public:
    struct Log {
        std::vector<platform::Buzz> buzzes;
        std::vector<std::string> screen;
    };

    // Installs a recorder into `engine`; the log it fills lives as long as the caller keeps it.
    static Log& installInto(platform::Engine& engine, Log& log) {
        auto device = std::make_unique<RecordingDevice>();
        device->log_ = &log;
        engine.setDevice(std::move(device));
        return log;
    }

    void vibrate(platform::Buzz buzz) override { log_->buzzes.push_back(buzz); }

  protected:
    void screenAwakeChanged(bool awake) override {
        log_->screen.push_back(awake ? "awake" : "asleep");
    }

  private:
    Log* log_ = nullptr;
};

}  // namespace testing_support
