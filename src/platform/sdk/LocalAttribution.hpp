#pragma once
#include "platform/sdk/Attribution.hpp"

namespace platform {

class Log;

// Attribution for a game that sends nothing anywhere: it writes to the log what it would
// connect, never the key itself, and never holds up play.
class LocalAttribution : public Attribution {
  public:
    explicit LocalAttribution(Log& log) : log_(log) {}
    void connect(const std::string& key) override;

  private:
    Log& log_;
};

}  // namespace platform
