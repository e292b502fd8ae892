#pragma once
// OpenGL ES 3.0 for the native renderer; only src/platform/native includes this.
#include <GLES3/gl3.h>  // Required for: the GL ES 3.0 API
