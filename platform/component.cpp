/*
 * Keeps an owner's component list in step with its components' lifetimes and tells the owner's
 * other components of each change.
 */
#include "platform/component.h"

#include <algorithm>

namespace plat {

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  // The derived part is not built yet, and in the destructor it is already gone, so handlers
  // should only compare the pointer.
  if (owner_) owner_->Insert(this);
}

TComponent::~TComponent() {
  if (owner_) owner_->Remove(this);
}

void TComponent::Notification(TComponent*, TOperation) {}

void TComponent::Insert(TComponent* component) {
  components_.push_back(component);
  // Iterates over a copy, so a handler may add components without invalidating the loop.
  for (TComponent* c : std::vector<TComponent*>(components_)) {
    if (c != component) c->Notification(component, TOperation::opInsert);
  }
}

void TComponent::Remove(TComponent* component) {
  components_.erase(std::remove(components_.begin(), components_.end(), component),
                    components_.end());
  // The owner hears of it too: a component may refer to a sibling's part.
  Notification(component, TOperation::opRemove);
  for (TComponent* c : std::vector<TComponent*>(components_)) {
    c->Notification(component, TOperation::opRemove);
  }
}

}  // namespace plat
