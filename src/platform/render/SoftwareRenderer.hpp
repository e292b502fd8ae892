#pragma once
#include <string_view>

namespace platform {

// Whether the GL renderer named `renderer` (GL_RENDERER, or WebGL's unmasked renderer) draws
// on the processor: Google's SwiftShader (also behind ANGLE, as headless browsers use it) or
// Mesa's llvmpipe and softpipe. Those pay for every pixel and every sample on the processor, so
// the page draws at a lower cost for them.
bool isSoftwareRenderer(std::string_view renderer);

}  // namespace platform
