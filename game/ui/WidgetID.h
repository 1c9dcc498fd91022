#pragma once
// Numbers a widget so windows can find it through IDManager. An id of -1 leaves it unregistered.
// A destroyed WidgetID leaves the registry at once, so the registry never points into freed objects.
#include "engine/core/Component.h"

class WidgetID : public engine::Component {
  public:
    WidgetID() = default;
    explicit WidgetID(int id) : m_ID(id) {}
    ~WidgetID() override;

    int m_ID = -1;

  protected:
    void OnDestroy() override;
};
