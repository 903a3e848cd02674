#pragma once

#include <string>
#include <vector>

#include "platform/app/TObject.h"

// A named object with an owner. The owner deletes what it owns when it is
// deleted itself (newest first); a component deleted on its own leaves its
// owner's list.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    TComponent* Owner() const { return owner_; }
    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const;
    // The owned component with that name (compared as given), or nullptr.
    TComponent* FindComponent(const std::string& name) const;

    // Deletes every owned component now, newest first.
    void DestroyComponents();

    // True while some component deletes its owned components; the layer
    // raises no events meanwhile, since handlers would meet half-gone forms.
    static bool Destroying() { return destroyingDepth_ > 0; }

protected:
    // Marks a teardown in progress for as long as it lives.
    struct DestroyingScope {
        DestroyingScope() { ++destroyingDepth_; }
        ~DestroyingScope() { --destroyingDepth_; }
        DestroyingScope(const DestroyingScope&) = delete;
        DestroyingScope& operator=(const DestroyingScope&) = delete;
    };

private:
    void Remove(TComponent* component);

    TComponent* owner_ = nullptr;
    std::string name_;
    int tag_ = 0;
    std::vector<TComponent*> components_;
    static int destroyingDepth_;
};
