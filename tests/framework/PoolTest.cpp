/*
 * Covers two kinds of pool, one for scene objects copied from a template and one for plain values
 * of a type. In both, Get hands out a released item before anything else, and a cap limits how
 * many exist, counting those in use. The scene pool also has to deal with objects that are
 * destroyed or lose their scene while it still knows them.
 */
#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "framework/pool/EntityPool.h"
#include "framework/pool/ObjectPool.h"
#include "framework/pool/PoolableEntity.h"
#include "support/GameFixture.h"

using namespace engine;
using namespace ObjectPooler;

namespace {

class Pool : public GameFixture {
protected:
    PoolableEntity* MakePool(const std::string& fields) {
        // The running number keeps the names apart. The returned pointer leads into the template
        // itself, so the list holds a reference to it for the whole test.
        const std::string name = fmt::format("Pooled{}.template", m_templates.size());
        AddContent(name, "components: [ObjectPooler.PoolableEntity: {" + fields + "}]");
        return m_templates.emplace_back(Assets::Load<Template>(name))->Root().Get<PoolableEntity>();
    }

private:
    std::vector<AssetRef<Template>> m_templates;
};

TEST_F(Pool, HandsOutTheLastReleasedCopyAndAtTheCapTheOldest) {
    PoolableEntity* pool = MakePool("useCap: true, capAmount: 2");
    EntityPool::PopulatePool(pool, 5);
    EXPECT_EQ(pool->AmountInPool(), 2);

    SceneObject* first = EntityPool::Get(pool);
    EntityPool::Release(first);
    // Releasing twice must not queue the copy twice, or the next two calls to Get would return the
    // same object.
    EntityPool::Release(first);
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(EntityPool::Get(pool), first);
    EXPECT_TRUE(first->IsActive());

    SceneObject* second = EntityPool::Get(pool);
    EXPECT_NE(second, first);
    // Both copies are out and the cap is 2, so the one handed out longest ago is taken back, first
    // this one and then the other.
    EXPECT_EQ(EntityPool::Get(pool), first);
    EXPECT_EQ(EntityPool::Get(pool), second);
}

TEST_F(Pool, CopesWithCopiesDestroyedBehindItsBack) {
    PoolableEntity* pool = MakePool("useCap: true, capAmount: 2");
    SceneObject *waiting = EntityPool::Get(pool), *inUse = EntityPool::Get(pool);
    EntityPool::Release(waiting);
    waiting->Destroy();
    inUse->Destroy();
    Step();
    // Neither destroyed copy may be handed out or counted against the cap, so two new and
    // different ones must appear.
    EXPECT_NE(EntityPool::Get(pool), EntityPool::Get(pool));
    EXPECT_EQ(pool->AmountInUse(), 2);

    EXPECT_EQ(EntityPool::Get(&Spawn("name: Plain")), nullptr);
    EXPECT_TRUE(log.TakeError("Plain has no PoolableEntity"));
}

TEST_F(Pool, OnlyAPersistentPoolOutlivesTheScene) {
    PoolableEntity *passing = MakePool(""), *lasting = MakePool("persistAcrossScenes: true");
    StartTask(*passing, EntityPool::PopulatePoolCo(passing, 4));
    Step();
    // Two of the four copies exist after one step, so the coroutine spreads its work over frames.
    EXPECT_EQ(passing->AmountInPool(), 2);
    const Ref copy = EntityPool::Get(lasting);
    // The copy now hangs under an object that goes with the scene. A persistent pool must fetch it
    // back before that, although nobody released it.
    copy->GetTransform().SetParent(&Spawn("name: Holder").GetTransform());

    SwitchTo(kEmptyScene);
    EXPECT_EQ(passing->AmountInPool(), 0);
    EXPECT_EQ(lasting->AmountInPool(), 1);
    EXPECT_EQ(EntityPool::Get(lasting), copy);
}

TEST_F(Pool, PlainObjectsAreReusedAndLeaksReported) {
    auto& capped = ObjectPool<int>::Shared();
    capped.useCap = true;
    capped.capAmount = 2;
    const auto first = capped.Get(), second = capped.Get();
    EXPECT_EQ(capped.Get(), first);
    capped.Release(second);
    EXPECT_EQ(capped.Get(), second);

    ObjectPoolGeneral::Shared().detectLeaks = true;
    ObjectPool<float>::Shared().Get();
    ObjectPoolGeneral::Shared().CheckForLeaks();
    EXPECT_TRUE(log.TakeError("not released back to ObjectPool"));
}

TEST_F(Pool, ClearingAPlainPoolStillCountsTheObjectsThatAreOut) {
    auto& capped = ObjectPool<int>::Shared();
    capped.useCap = true;
    capped.capAmount = 2;
    const auto first = capped.Get();
    capped.Get();
    // A full pool would normally hand back its oldest object. After Clear it no longer has one to
    // take, so Get gives null until something is released.
    capped.Clear();
    EXPECT_EQ(capped.Get(), nullptr) << "the two that are out still fill it";
    capped.Release(first);
    EXPECT_EQ(capped.Get(), first);
}

}  // namespace
