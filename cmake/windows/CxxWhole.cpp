// Linked with every object of the C++ standard library's build (see WindowsRuntime.cmake):
// that it links and runs is the test.
// SPDX-License-Identifier: Apache-2.0
int main() { return 0; }
