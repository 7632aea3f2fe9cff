// What the Microsoft C++ ABI expects from the static runtime and no Wine DLL exports:
// the table of virtual operations of type_info, which every type's run-time description
// points to, and the marker of floating-point use. Built without run-time type
// information, so that type_info's table has no description of its own.
// SPDX-License-Identifier: Apache-2.0
class type_info {
public:
  type_info() noexcept;
  virtual ~type_info();

private:
  [[maybe_unused]] void* _undecorated_name = nullptr;
  [[maybe_unused]] char _decorated_name[1] = {};
};

// Defining the constructor makes the compiler emit the table (??_7type_info@@6B@) here.
type_info::type_info() noexcept = default;
type_info::~type_info() = default;

extern "C" {
int _fltused = 0;
}
