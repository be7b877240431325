/*
 * Runs the painting as a pool task while the caller blocks on a semaphore, which also keeps the
 * locals captured by reference alive.
 */
#include "view/ThreadPoolPainting.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <exception>

void PaintOnPoolThread(const std::function<void()>& paint)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    // Waiting here on a pool thread could block forever if no other thread were free.
    if (pool->contains(QThread::currentThread())) {
        paint();
        return;
    }
    QSemaphore done;
    std::exception_ptr failure;
    pool->start([&] {
        try {
            paint();
        } catch (...) {
            failure = std::current_exception();
        }
        done.release();
    });
    done.acquire();
    if (failure)
        std::rethrow_exception(failure);
}
