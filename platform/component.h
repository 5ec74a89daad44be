#pragma once
// The component base class: every window part and non-visual component has an owner
// that outlives it. When a component is inserted into or removed from an owner, the
// owner's other components are told (Notification), so a component that refers to
// another can forget it when it goes away.

#include <string>
#include <vector>

namespace plat {

enum class TOperation { opInsert, opRemove };

class TComponent {
 public:
  explicit TComponent(TComponent* owner = nullptr);
  virtual ~TComponent();
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return owner_; }
  const std::vector<TComponent*>& Components() const { return components_; }

  std::string Name;

 protected:
  // Called on every component of an owner when a component joins or leaves it.
  virtual void Notification(TComponent* component, TOperation operation);

 private:
  void Insert(TComponent* component);
  void Remove(TComponent* component);

  TComponent* owner_ = nullptr;
  std::vector<TComponent*> components_;
};

}  // namespace plat
