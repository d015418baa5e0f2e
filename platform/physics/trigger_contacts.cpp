// Trigger contacts, found after each fixed step: a pair counts when one of the two is a trigger, they touch, and
// one of them has a rigid body whose collisions are on (a body with them off takes no part at all).
#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/physics/collider_body.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace engine {
namespace {

bool Touching(const btPersistentManifold& m) {
    for (int i = 0; i < m.getNumContacts(); i++) {
        if (m.getContactPoint(i).getDistance() <= 0) return true;
    }
    return false;
}

// Whether a touching pair reports at all.
bool Reports(const Collider& a, const Collider& b) {
    if (!a.isTrigger() && !b.isTrigger()) return false;
    if (!a.isActiveAndEnabled() || !b.isActiveAndEnabled()) return false;
    Rigidbody* ra = a.attachedRigidbody().ifAlive();
    Rigidbody* rb = b.attachedRigidbody().ifAlive();
    if ((ra && !ra->detectCollisions) || (rb && !rb->detectCollisions)) return false;
    return ra || rb;
}

// Bullet's contact test of a pair, only for pairs that can report, and again only once one of the two has moved: a
// pair at rest keeps the contacts that it had. Testing a trigger against the body's mesh, triangle by triangle, at
// every step would cost more than the rest of a frame.
void TestReportingPairsOnly(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto collider = [](btBroadphaseProxy* proxy) {
        return static_cast<Collider*>(static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
    };
    Collider* a = collider(pair.m_pProxy0);
    Collider* b = collider(pair.m_pProxy1);
    if (!a || !b || !Reports(*a, *b)) return;
    bool moved = a->body()->movedAt >= info.m_stepCount || b->body()->movedAt >= info.m_stepCount;
    if (pair.m_algorithm && !moved) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

using Handler = void (Component::*)(Collider&);

// Tells every component of an object about `other`. A handler may destroy either side.
void TellObject(World& world, Object& object, Collider& other, Handler handler) {
    for (auto& h : object.GetComponents<Component>()) {
        if (!h || object.destroyed()) return;
        world.Call(&object, [&] { ((*h).*handler)(other); });
    }
}

// The collider's own object hears of the contact, and so does its body's object when that is another one.
void Tell(World& world, Collider& self, Collider& other, Handler handler) {
    Object& object = self.gameObject();
    Rigidbody* body = self.attachedRigidbody().ifAlive();
    TellObject(world, object, other, handler);
    if (body && &body->gameObject() != &object && !body->gameObject().destroyed()) {
        TellObject(world, body->gameObject(), other, handler);
    }
}

void TellBoth(World& world, const TriggerPair& p, Handler handler) {
    if (!p.a || !p.b) return;
    Tell(world, *p.a, *p.b, handler);
    if (p.a && p.b) Tell(world, *p.b, *p.a, handler);
}

}  // namespace

void Physics::Impl::TestOnlyReportingPairs() { dispatcher.setNearCallback(&TestReportingPairsOnly); }

std::vector<TriggerPair> Physics::Impl::FindTriggerPairs() {
    world.getDispatchInfo().m_stepCount = ++contactStep;
    world.performDiscreteCollisionDetection();
    std::vector<TriggerPair> pairs;
    for (int i = 0; i < dispatcher.getNumManifolds(); i++) {
        const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
        if (!Touching(m)) continue;
        auto* a = static_cast<Collider*>(m.getBody0()->getUserPointer());
        auto* b = static_cast<Collider*>(m.getBody1()->getUserPointer());
        if (!Reports(*a, *b)) continue;
        if (a->serial() > b->serial()) std::swap(a, b);
        pairs.push_back({Handle<Collider>(a), Handle<Collider>(b)});
    }
    std::sort(pairs.begin(), pairs.end(), [](const TriggerPair& x, const TriggerPair& y) {
        auto key = [](const TriggerPair& p) { return std::pair(p.a->serial(), p.b->serial()); };
        return key(x) < key(y);
    });
    return pairs;
}

void Physics::AfterFixedStep(World& world) {
    Sync();
    std::vector<TriggerPair> now = impl_->FindTriggerPairs();
    std::vector<TriggerPair> before = std::move(impl_->touching);
    impl_->touching = now;
    auto has = [](const std::vector<TriggerPair>& list, const TriggerPair& p) {
        return std::find(list.begin(), list.end(), p) != list.end();
    };
    for (const TriggerPair& p : before) {
        if (!has(now, p)) TellBoth(world, p, &Component::OnTriggerExit);
    }
    for (const TriggerPair& p : now)
        TellBoth(world, p, has(before, p) ? &Component::OnTriggerStay : &Component::OnTriggerEnter);
}

}  // namespace engine
