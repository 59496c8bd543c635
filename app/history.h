#pragma once
// Taking moves back and making them again, for any puzzle's rules.
//
// A puzzle keeps its state in a copyable value. Before each move it records
// the state the move starts from, with the cell where it happens; undo hands
// back the state before the last move and keeps the current one for redo; a
// new move forgets whatever was undone. A reset or a new task clears it.
// Standard library only, so the rules that use it stay free of widgets.
#include <optional>
#include <utility>
#include <vector>

struct HistoryPlace {
    int column = 0; // 0: nowhere in particular
    int row = 0;
};

template <class State>
class MoveHistory {
public:
    struct Step {
        State state;        // the state to go to
        HistoryPlace where; // where the move that is undone or redone happened
    };

    void clear()
    {
        undo_.clear();
        redo_.clear();
    }

    // Before a move changes the state: `before` is what undo brings back.
    void record(State before, HistoryPlace where = {})
    {
        undo_.push_back({std::move(before), where});
        redo_.clear();
    }

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    int undoCount() const { return int(undo_.size()); }

    // The state before the last move; `current` is kept to make it again.
    std::optional<Step> undo(State current)
    {
        if (undo_.empty())
            return std::nullopt;
        Step step = std::move(undo_.back());
        undo_.pop_back();
        redo_.push_back({std::move(current), step.where});
        return step;
    }

    // The state after the move last undone; `current` is kept to undo it again.
    std::optional<Step> redo(State current)
    {
        if (redo_.empty())
            return std::nullopt;
        Step step = std::move(redo_.back());
        redo_.pop_back();
        undo_.push_back({std::move(current), step.where});
        return step;
    }

    // Undo and redo on a state held in one value, in place: where the move
    // happened, or nothing when there is nothing to take back or make again.
    std::optional<HistoryPlace> undoInto(State &state) { return into(undo(state), state); }
    std::optional<HistoryPlace> redoInto(State &state) { return into(redo(state), state); }

    // The same for a state held in pieces: `current` is it now, `restore`
    // puts a state back in place.
    template <class Restore>
    std::optional<HistoryPlace> undoWith(State current, Restore restore)
    {
        return with(undo(std::move(current)), restore);
    }
    template <class Restore>
    std::optional<HistoryPlace> redoWith(State current, Restore restore)
    {
        return with(redo(std::move(current)), restore);
    }

private:
    static std::optional<HistoryPlace> into(std::optional<Step> step, State &state)
    {
        if (!step)
            return std::nullopt;
        state = std::move(step->state);
        return step->where;
    }
    template <class Restore>
    static std::optional<HistoryPlace> with(std::optional<Step> step, Restore &restore)
    {
        if (!step)
            return std::nullopt;
        restore(std::move(step->state));
        return step->where;
    }

    std::vector<Step> undo_;
    std::vector<Step> redo_;
};
