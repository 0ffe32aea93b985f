/*
 * Reads lists of calls from content, copies them for clones and invokes them when an event fires.
 * Read resolves each target and action name through a Binding, checks the argument against the
 * type of the event's value and stores a Call. Invoke then needs no lookup by name: it adds the
 * stored offset to the target and calls the function. Calls are immutable once stored, so Copy
 * builds new ones.
 */
#include "engine/content/ActionList.h"

#include "engine/content/Schema.h"
#include "engine/core/SceneObject.h"

namespace engine::detail {
namespace {

/// An action with the description of the class it was found in.
struct Binding {
    Object* target = nullptr;
    const Type* type = nullptr;
    std::string_view name = {};

    Type::BoundAction Bind(const Object& object) const { return type->FindAction(Types::Whole(object), name); }
    explicit operator bool() const { return target && type && Bind(*target).action; }
};

const Type& ObjectActions() {
    static const Type type = [] {
        Type actions;
        Schema<SceneObject>(actions)
            .Action("SetActive", &SceneObject::SetActive)
            .Action("Destroy", &SceneObject::Destroy);
        return actions;
    }();
    return type;
}

const Type& ComponentActions() {
    static const Type type = [] {
        Type actions;
        Schema<Component>(actions).Action("SetEnabled", &Component::SetEnabled);
        return actions;
    }();
    return type;
}

Binding FindBinding(SceneObject& object, std::string_view call) {
    // Without a dot, rfind gives npos, and npos + 1 wraps to 0, so the name is the whole text.
    // "Door.Open" splits into the class "Door" and the name "Open".
    const std::size_t dot = call.rfind('.');
    const std::string_view name = call.substr(dot + 1);
    for (const auto& component : object.Components()) {
        if (dot != call.npos && Types::NameOf(*component) != call.substr(0, dot)) continue;
        // A class's own action wins over the general ones below.
        if (const Binding own{component.get(), Types::Of(*component), name}) return own;
        // Only a call that names its class can reach SetEnabled, and it goes to the first
        // component of that class.
        if (dot != call.npos) return {component.get(), &ComponentActions(), name};
    }
    // The whole text is looked up here. If a class was named but not found, the dot is still in
    // it, so it matches neither object action.
    return {&object, &ObjectActions(), call};
}

}  // namespace

struct ContentCalls::Call {
    Ref<Object> target;
    // Holds an asset target for as long as the call exists. It stays empty for targets in the
    // scene.
    AssetRef<Asset> keptTarget;
    const Type::Action* action = nullptr;
    std::ptrdiff_t selfOffset = 0;  ///< From the target to the class that has the action; the same in a clone.
    std::shared_ptr<void> argument;
};

void ContentCalls::Read(const Node& node, Reader& reader, const std::type_info& eventValue) {
    m_calls.clear();
    for (const Node& item : ItemsOf(node)) {
        item.ExpectKeys({"target", "call", "with"});
        const std::string& name = item["call"].Text();
        Call call;
        Binding binding;
        if (item["target"].Text().ends_with(".asset")) {
            call.keptTarget = reader.FindAsset(item["target"], &IsOfType<Asset>);
            if (call.keptTarget) binding = {call.keptTarget.get(), Types::Of(*call.keptTarget), name};
        } else if (SceneObject* object = reader.FindObject(item["target"])) {
            binding = FindBinding(*object, name);
        }
        if (!binding) {
            item.Error("the target has no action '{}'", name);
            continue;
        }

        const auto [action, self] = binding.Bind(*binding.target);
        call.target = binding.target;
        call.action = action;
        call.selfOffset = binding.type == &ComponentActions()
                              ? 0
                              : static_cast<char*>(self) - reinterpret_cast<char*>(binding.target);
        // A value given in 'with' is read once, here, and takes precedence over the event's value.
        if (action->parameter && item["with"]) {
            call.argument = action->newArgument();
            action->parameter->read(call.argument.get(), item["with"], reader);
        } else if (action->parameter ? action->parameter->type != eventValue : bool(item["with"])) {
            item.Error("'{}' {}", name, action->parameter ? "needs a value: add 'with'" : "takes no value");
            continue;
        }
        m_calls.push_back(std::make_shared<const Call>(std::move(call)));
    }
}

void ContentCalls::Copy(const ContentCalls& from, const Remap& remap) {
    m_calls.clear();
    for (const auto& original : from.m_calls) {
        Call call = *original;
        call.target = remap(original->target);
        if (original->argument) {
            // The call was copied with a shared pointer to the original's argument. The clone
            // needs its own, in which references can be remapped.
            call.argument = call.action->newArgument();
            call.action->parameter->copy(call.argument.get(), original->argument.get(), remap);
        }
        m_calls.push_back(std::make_shared<const Call>(std::move(call)));
    }
}

void ContentCalls::Invoke(const void* eventValue) const {
    for (const auto& call : m_calls) {
        // A target that is gone is skipped.
        if (!call->target) continue;
        // An exception is reported for its own target, and the remaining calls still run.
        try {
            void* self = reinterpret_cast<char*>(call->target.Get()) + call->selfOffset;
            call->action->invoke(self, call->action->function, call->argument ? call->argument.get() : eventValue);
        } catch (const std::exception& fault) {
            ReportFault(fault, call->target);
        }
    }
}

}  // namespace engine::detail
