/*
 * Checks that renderer strings naming a processor-based rasterizer are told apart from those
 * naming graphics hardware, with a masked or empty name counting as hardware.
 */
#include <gtest/gtest.h>

#include "platform/render/SoftwareRenderer.hpp"

namespace {

struct RendererCase {
    const char* renderer;
    bool software;
};

// Renderer strings as browsers and Mesa report them.
TEST(SoftwareRenderer, TellsProcessorRenderersFromGraphicsChips) {
    // ANGLE appears in both a true and a false row, so that word decides nothing. The telling name
    // must be found inside a longer string and in either letter case.
    const RendererCase cases[] = {
        {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader "
         "driver)",
         true},
        {"Google SwiftShader", true},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"LLVMPIPE (LLVM 11.0.1, 128 bits)", true},
        {"softpipe", true},
        {"ANGLE (NVIDIA, NVIDIA GeForce RTX 3060 Direct3D11 vs_5_0 ps_5_0, D3D11)", false},
        {"Apple GPU", false},
        {"Adreno (TM) 650", false},
        {"Mali-G78", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"WebKit WebGL", false},  // masked: nothing known, so the full picture is drawn
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::isSoftwareRenderer(c.renderer), c.software) << c.renderer;
}

}  // namespace
