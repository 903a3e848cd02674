/*
 * Keeps the ownership tree consistent from both ends: a component enters its owner's list when
 * constructed and leaves it when destroyed, whichever of the two goes first.
 */
#include "platform/app/TComponent.h"

#include <algorithm>

#include "platform/core/Errors.h"

int TComponent::destroyingDepth_ = 0;

TComponent::TComponent(TComponent* owner) : owner_(owner) {
    if (owner_ != nullptr) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
    // Owned components go while this one's base part and list still stand.
    DestroyComponents();
    if (owner_ != nullptr) owner_->Remove(this);
}

TComponent* TComponent::Components(int index) const {
    if (index < 0 || index >= ComponentCount())
        throw Exception("コンポーネントのインデックスが範囲を超えています (" +
                        std::to_string(index) + ")");
    return components_[static_cast<std::size_t>(index)];
}

TComponent* TComponent::FindComponent(const std::string& name) const {
    for (TComponent* component : components_)
        if (component->name_ == name) return component;
    return nullptr;
}

void TComponent::DestroyComponents() {
    if (components_.empty()) return;
    // The depth is a count, so Destroying() stays true until the outermost of nested teardowns
    // ends.
    DestroyingScope scope;
    while (!components_.empty()) {
        TComponent* last = components_.back();
        components_.pop_back();
        // With the owner cleared, the destructor skips Remove; the entry is already off the list.
        last->owner_ = nullptr;
        delete last;
    }
}

void TComponent::Remove(TComponent* component) {
    auto it = std::find(components_.begin(), components_.end(), component);
    if (it != components_.end()) components_.erase(it);
}
