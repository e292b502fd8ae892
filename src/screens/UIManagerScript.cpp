#include "screens/UIManagerScript.hpp"

#include "platform/core/Singleton.hpp"

namespace plumtrel {

UIManagerScript* UIManagerScript::instance = nullptr;

void UIManagerScript::toggleObjects(bool) {}

platform::Sequence UIManagerScript::menuTransition() {
    co_return;
}

void UIManagerScript::fadeEndcard(const std::vector<platform::Image*>&,
                                  const std::vector<platform::Text*>&, float, float) {}

void UIManagerScript::created() {
    platform::claimInstance(instance, *this);
}

void UIManagerScript::onDestroy() {
    platform::releaseInstance(instance, *this);
}

}  // namespace plumtrel
