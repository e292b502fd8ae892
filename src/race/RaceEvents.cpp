/*
 * Builds the run's closing event from the standing's stars, or 0 when there is no standing.
 */
#include "race/RaceEvents.hpp"

#include "race/rivals/EnemyManagerScript.hpp"

namespace plumtrel {

RunFinished runFinished(bool inTutorial) {
    const EnemyManagerScript* standing = EnemyManagerScript::instance;
    return RunFinished{standing != nullptr ? standing->stars : 0, inTutorial};
}

}  // namespace plumtrel
