#pragma once
#include "platform/core/Component.hpp"

namespace platform {
struct PointerEvent;
}

namespace plumtrel {

// An end piece of the word bar: a press on it counts as a press on the bar.
class WordBoxCorner : public platform::Behaviour<WordBoxCorner> {
  public:
    bool handlesPointer() const override { return true; }
    void onPointerDown(const platform::PointerEvent& event) override;
};

}  // namespace plumtrel
