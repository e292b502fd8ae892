#pragma once
// The engine services that static game code reaches without holding an engine reference
// (the dictionary, the personal records and other process-wide helpers).

namespace platform {

class Log;
class Resources;
class Settings;
class DataFolder;
class Random;

struct Services {
    Log* log = nullptr;              // diagnostic log (standard error plus an in-memory record)
    Resources* resources = nullptr;  // packaged text resources under assets/
    Settings* settings = nullptr;    // key-value settings store
    DataFolder* data = nullptr;      // the persistent data folder
    Random* random = nullptr;        // the one seeded random source
};

// The services of the running engine. The engine installs its own on construction;
// tests that need only a few services may install a hand-made set.
Services& services();
void installServices(const Services& services);

}  // namespace platform
