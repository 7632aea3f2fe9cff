// A plug-in whose GetBatchFrame is a variable, not a function: the host must refuse it
// rather than call into its data.
// SPDX-License-Identifier: Apache-2.0
#ifdef _WIN32
#define BAD_FACTORY_EXPORT __declspec(dllexport)
#else
#define BAD_FACTORY_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {
BAD_FACTORY_EXPORT int GetBatchFrame = 1;
}
