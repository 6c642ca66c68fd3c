// The rewarded-video advertising service. Its notifications reach the game on the main
// thread, between two frames.
#pragma once

#include <functional>
#include <string_view>

namespace platform {

class VideoService {
 public:
  virtual ~VideoService() = default;
  virtual void Initialize(std::string_view applicationId) = 0;
  virtual void Load(std::string_view unitId) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  virtual void OnReward(std::function<void(double amount)> handler) = 0;
  virtual void OnClosed(std::function<void()> handler) = 0;
};

}  // namespace platform
