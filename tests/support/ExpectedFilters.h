// The four filters of the file box as the user sees them, "pattern|description", the
// separators and capitals exactly as offered.
// SPDX-License-Identifier: Apache-2.0
#pragma once

namespace quondix::test {

constexpr const char* kNative3D = "*.VELProduct;*.VELPart;*.VELShape|(*.VELProduct,*.VELPart,*.VELShape)";
constexpr const char* kIgesStep = "*.igs;*.stp;*.step;*.stpZ;*.stpx;*.stpxZ|(*.igs,*.stp,*.step;*.stpZ;*.stpx;*.stpxZ)";
constexpr const char* kNativeDrawing = "*.VELDrawing|(*.VELDrawing)";
constexpr const char* kExchange2D = "*.dwg;*.dxf;*.ig2|(*.dwg;*.dxf;*.ig2)";

}  // namespace quondix::test
