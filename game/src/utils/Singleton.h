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
    /// For tests only, which share one process: destroys the instance, so that the next use makes a new one.
    static void destroyInstanceForTests() {
        delete pInstance;
        pInstance = nullptr;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline T* pInstance = nullptr;
};

}  // namespace plumeo
