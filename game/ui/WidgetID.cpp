/*
 * Unregisters the widget from IDManager on OnDestroy and again on destruction.
 */
#include "game/ui/WidgetID.h"

#include "game/ui/IDManager.h"

WidgetID::~WidgetID() {
    IDManager::Forget(*this);
}

void WidgetID::OnDestroy() {
    IDManager::Forget(*this);
}
