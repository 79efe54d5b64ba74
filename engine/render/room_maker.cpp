/*
 * Allocates textures on a worker thread whose EGL context shares objects with the one current at
 * start-up. Ask queues a numbered order, Run makes the texture with the lock released and files it
 * under that number, and Take hands it over, after which the worker no longer tracks it. Drop
 * leaves deletion to the worker, so the dropping thread needs no context. One mutex guards the
 * queue, the finished textures and the drops, and one condition variable wakes both the worker and
 * a waiting Take.
 */
#include "engine/render/room_maker.h"

#include <EGL/egl.h>
#include <GLES3/gl3.h>

#include <vector>

#include "engine/render/prepared_picture.h"

namespace Engine {

std::unique_ptr<RoomMaker> RoomMaker::Start() {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLContext shared = eglGetCurrentContext();
  if (display == EGL_NO_DISPLAY || shared == EGL_NO_CONTEXT) return nullptr;
  EGLint id = 0;
  EGLint count = 0;
  EGLConfig config = nullptr;
  if (!eglQueryContext(display, shared, EGL_CONFIG_ID, &id)) return nullptr;
  const EGLint wanted[] = {EGL_CONFIG_ID, id, EGL_NONE};
  if (!eglChooseConfig(display, wanted, &config, 1, &count) || count != 1) return nullptr;
  const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
  const EGLContext context = eglCreateContext(display, config, shared, version);
  if (context == EGL_NO_CONTEXT) return nullptr;

  std::unique_ptr<RoomMaker> maker(new RoomMaker);
  maker->_display = display;
  maker->_context = context;
  // Display and context are set before the thread starts, since Run reads them without the lock.
  // The raw pointer stays valid because the destructor joins the thread.
  maker->_thread = std::thread([maker = maker.get()] { maker->Run(); });
  return maker;
}

RoomMaker::~RoomMaker() {
  {
    const std::lock_guard lock(_mutex);
    _isStopping = true;
  }
  _changed.notify_all();
  _thread.join();
  // Only after the join, when Run has released the context from its thread.
  eglDestroyContext(_display, _context);
}

int RoomMaker::Ask(Order order) {
  int number = 0;
  {
    const std::lock_guard lock(_mutex);
    // Numbers start at 1, which leaves 0 in _making to mean that nothing is being made.
    number = ++_lastOrder;
    _waiting.emplace_back(number, order);
  }
  _changed.notify_all();
  return number;
}

unsigned RoomMaker::Take(int order) {
  std::unique_lock lock(_mutex);
  // With order 1 being made and 2 and 3 queued, Take(3) returns 0 at once, while Take(1) waits for
  // the worker.
  if (std::erase_if(_waiting, [order](const auto& waiting) { return waiting.first == order; })) return 0;
  _changed.wait(lock, [&] { return _making != order; });
  const auto made = _made.find(order);
  if (made == _made.end()) return 0;
  const unsigned texture = made->second;
  _made.erase(made);
  return texture;
}

bool RoomMaker::IsMade(int order) {
  const std::lock_guard lock(_mutex);
  return _made.contains(order);
}

void RoomMaker::Drop(int order) {
  const std::lock_guard lock(_mutex);
  if (std::erase_if(_waiting, [order](const auto& waiting) { return waiting.first == order; })) return;
  // The order is being made, made or already taken; in the last case the worker finds nothing
  // under the number and just forgets it.
  _dropped.insert(order);
  _changed.notify_all();
}

void RoomMaker::Run() {
  const auto display = static_cast<EGLDisplay>(_display);
  eglBindAPI(EGL_OPENGL_ES_API);
  const bool isCurrent = eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, static_cast<EGLContext>(_context));
  std::unique_lock lock(_mutex);
  _isBroken = !isCurrent;
  while (true) {
    _changed.wait(lock, [this] { return _isStopping || !_waiting.empty() || !_dropped.empty(); });
    if (_isStopping) break;
    // Rooms whose textures died before taking them.
    std::vector<GLuint> gone;
    for (auto dropped = _dropped.begin(); dropped != _dropped.end();) {
      // One that is not made yet is not being made either, since this thread would be making it.
      if (const auto made = _made.find(*dropped); made != _made.end()) {
        gone.push_back(made->second);
        _made.erase(made);
      }
      dropped = _dropped.erase(dropped);
    }
    if (_waiting.empty() || _isBroken) {
      // An order that cannot be made is taken as 0 at once.
      _waiting.clear();
      lock.unlock();
      if (!gone.empty()) glDeleteTextures(static_cast<GLsizei>(gone.size()), gone.data());
      lock.lock();
      continue;
    }
    // A copy, since the entry is popped at once and the order is read later without the lock.
    const auto [number, order] = _waiting.front();
    _waiting.pop_front();
    _making = number;
    lock.unlock();

    if (!gone.empty()) glDeleteTextures(static_cast<GLsizei>(gone.size()), gone.data());
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, MipmapLevels);
    if (order.Levels > 0) {
      glTexStorage2D(GL_TEXTURE_2D, order.Levels, GL_RGBA8, order.Size.x, order.Size.y);
    } else {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, order.Size.x, order.Size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    // The main context may use it only once it is complete.
    glFinish();

    lock.lock();
    _making = 0;
    // Drop came while the texture was being made, so it is deleted here and never reaches _made.
    if (_dropped.erase(number)) {
      lock.unlock();
      glDeleteTextures(1, &texture);
      lock.lock();
    } else {
      _made[number] = texture;
    }
    _changed.notify_all();
  }
  eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

}  // namespace Engine
