/*
 * Every change takes the lock, alters the deque or flags, and releases the lock before notify_all.
 * One condition variable serves both the worker waiting for items or a stop and callers waiting
 * for the queue to go idle.
 */
#include "sound/sound_queue.h"

#include <algorithm>

void TSoundQueue::Append(const QString& item)
{
    {
        std::lock_guard guard(lock_);
        items_.push_back(item);
    }
    changed_.notify_all();
}

void TSoundQueue::Prepend(const QString& item)
{
    {
        std::lock_guard guard(lock_);
        items_.push_front(item);
    }
    changed_.notify_all();
}

void TSoundQueue::Clear()
{
    {
        std::lock_guard guard(lock_);
        items_.clear();
    }
    changed_.notify_all();
}

void TSoundQueue::ClearKeeping(const QString& kept)
{
    {
        std::lock_guard guard(lock_);
        // erase_if removes every item that differs from kept, so each copy of kept survives in its
        // order.
        std::erase_if(items_, [&kept](const QString& item) { return item != kept; });
    }
    changed_.notify_all();
}

QStringList TSoundQueue::Items() const
{
    std::lock_guard guard(lock_);
    return QStringList(items_.begin(), items_.end());
}

std::optional<QString> TSoundQueue::TakeFirst()
{
    std::lock_guard guard(lock_);
    if (items_.empty()) {
        return std::nullopt;
    }
    QString item = std::move(items_.front());
    items_.pop_front();
    playing_ = true;
    return item;
}

std::optional<QString> TSoundQueue::WaitAndTakeFirst()
{
    std::unique_lock guard(lock_);
    // Stop wins over items: once stopped, this returns nothing even when items remain.
    changed_.wait(guard, [this] { return stopped_ || !items_.empty(); });
    if (stopped_) {
        return std::nullopt;
    }
    QString item = std::move(items_.front());
    items_.pop_front();
    playing_ = true;
    return item;
}

void TSoundQueue::FinishItem()
{
    {
        std::lock_guard guard(lock_);
        playing_ = false;
    }
    changed_.notify_all();
}

bool TSoundQueue::Busy() const
{
    std::lock_guard guard(lock_);
    return playing_ || !items_.empty();
}

bool TSoundQueue::WaitUntilIdle(std::chrono::milliseconds most)
{
    std::unique_lock guard(lock_);
    // wait_for returns the predicate's value at the end, so false means the time ran out with work
    // left.
    return changed_.wait_for(guard, most, [this] { return !playing_ && items_.empty(); });
}

void TSoundQueue::Stop()
{
    {
        std::lock_guard guard(lock_);
        stopped_ = true;
    }
    changed_.notify_all();
}
