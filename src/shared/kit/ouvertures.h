#pragma once
// How one window opens another. Every window kind K declares
//   using Reponse = ...;  // what it answers (void when nothing)
//   using Ouvreur = std::function<Reponse(ContexteLivre &, QWidget *parent, ...)>;
//   static Reponse ouvre(ContexteLivre &, QWidget *parent, ...);
// and is opened with fenetres::ouvre<K>(ctx, parent, ...). A test puts a stand-in
// in K's place with fenetres::remplace<K>(ctx, ...), for the life of its book
// context only.
#include <any>
#include <typeindex>
#include <utility>

#include "shared/core/contexte.h"

class QWidget;

namespace fenetres {

template <class K>
void remplace(ContexteLivre &ctx, typename K::Ouvreur f)
{
    ctx.remplacements[std::type_index(typeid(K))] = std::move(f);
}

template <class K>
void retablit(ContexteLivre &ctx)
{
    ctx.remplacements.erase(std::type_index(typeid(K)));
}

template <class K, class... A>
typename K::Reponse ouvre(ContexteLivre &ctx, QWidget *parent, A &&...a)
{
    const auto it = ctx.remplacements.find(std::type_index(typeid(K)));
    if (it != ctx.remplacements.end()) {
        if (const auto *f = std::any_cast<typename K::Ouvreur>(&it->second))
            return (*f)(ctx, parent, std::forward<A>(a)...);
    }
    return K::ouvre(ctx, parent, std::forward<A>(a)...);
}

} // namespace fenetres
