#pragma once

namespace plumeo {

/// A process-wide instance, created on first use and never destroyed. Main thread only.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T* getInstance() {
        if (!pInstance) pInstance = new T;
        return pInstance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline T* pInstance = nullptr;
};

}  // namespace plumeo
