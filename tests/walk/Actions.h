#pragma once

#include <QtCore/qnamespace.h>
#include <functional>
#include <vector>

// The pieces both walks choose their actions from.
namespace kalendo::walk {

// A key as a user presses it, with its name for the report.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

struct Action {
    int weight;
    std::function<void()> run;
};

// Runs one of `actions`, each chosen by its weight; `random(n)` gives a number below n.
inline void Choose(const std::vector<Action>& actions, const std::function<int(int)>& random) {
    int total = 0;
    for (const Action& a : actions) total += a.weight;
    int pick = random(total);
    for (const Action& a : actions) {
        if (pick < a.weight) {
            a.run();
            return;
        }
        pick -= a.weight;
    }
}

}  // namespace kalendo::walk
