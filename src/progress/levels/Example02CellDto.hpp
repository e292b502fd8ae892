#pragma once
#include <string>

namespace plumtrel {

// The data of one level cell: the level's number as decimal text, "1" to "80".
struct Example02CellDto {
    std::string Message;
};

}  // namespace plumtrel
