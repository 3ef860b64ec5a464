#ifndef ASSIGNCHANGED_H
#define ASSIGNCHANGED_H

// Stores next in current and tells whether that was a real change, for
// setters that announce only real changes.
template<typename T>
bool assignChanged(T &current, const T &next)
{
    if (current == next)
        return false;
    current = next;
    return true;
}

#endif // ASSIGNCHANGED_H
