#pragma once
// The coroutine library under one name, engine::co: <coroutine> where the standard library has it, and
// <experimental/coroutine> where it still keeps it there (the web build's libc++ 13). Routines use
// nothing beyond these three names.

#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::co {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::co
#else
#include <experimental/coroutine>
namespace engine::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::co
#endif
