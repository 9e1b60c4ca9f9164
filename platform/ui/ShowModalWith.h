// Showing a long-lived window modally with one of its callbacks set for that
// showing only: a picker that lives for the whole run hands its choice to the
// window that opened it this time, never to one that has closed since. The
// callback is cleared when the showing ends, however it ends. UI thread only.
#pragma once

#include <QScopeGuard>

#include <functional>
#include <type_traits>
#include <utility>

template <class Form, class Callback>
void ShowModalWith(Form& form, std::function<Callback> Form::*callback,
                   std::type_identity_t<std::function<Callback>> toOpener) {
  form.*callback = std::move(toOpener);
  const auto clear = qScopeGuard([&] { form.*callback = nullptr; });
  form.ShowModal();
}
