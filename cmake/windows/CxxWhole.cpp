// Linked with every object of the C++ standard library's build (see WindowsRuntime.cmake):
// that it links and runs is the test.
int main() { return 0; }
