#pragma once
// Anything with an opacity that fades: panels and widgets. Alpha tweens look for it on their target.

namespace engine {

class AlphaHolder {
  public:
    virtual ~AlphaHolder() = default;
    virtual float alpha() const = 0;
    virtual void setAlpha(float alpha) = 0;
};

}  // namespace engine
