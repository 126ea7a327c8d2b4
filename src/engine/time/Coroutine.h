#pragma once

// The coroutine library's types, under names that serve both builds: GCC's library and later
// libc++ have <coroutine>; libc++ 13, the browser build's, has it only as <experimental/coroutine>.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine {
template <class Promise = void>
using CoroutineHandle = std::coroutine_handle<Promise>;
using SuspendAlways = std::suspend_always;
}  // namespace engine
#else
#include <experimental/coroutine>
namespace engine {
template <class Promise = void>
using CoroutineHandle = std::experimental::coroutine_handle<Promise>;
using SuspendAlways = std::experimental::suspend_always;
}  // namespace engine
#endif
