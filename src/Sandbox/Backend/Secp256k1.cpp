#include "Sandbox/Backend/Secp256k1.h"

#include "Base/Crypto.h"
#include "Base/Owned.h"

#include <openssl/bn.h>
#include <openssl/ec.h>
#include <openssl/ecdsa.h>
#include <openssl/obj_mac.h>
#include <stdexcept>

namespace Orvak::Sandbox::Secp256k1 {
namespace {

constexpr std::size_t ScalarSize = 32;

using Number = Owned<BIGNUM, BN_free>;
using Point = Owned<EC_POINT, EC_POINT_free>;
using Key = Owned<EC_KEY, EC_KEY_free>;
using Sig = Owned<ECDSA_SIG, ECDSA_SIG_free>;

void Require(bool isDone) {
    if (!isDone) throw std::runtime_error("A computation on the curve failed.");
}

/// The curve and a scratch context, for one computation.
struct Curve {
    Owned<EC_GROUP, EC_GROUP_free> group{EC_GROUP_new_by_curve_name(NID_secp256k1)};
    Owned<BN_CTX, BN_CTX_free> context{BN_CTX_new()};

    Curve() { Require(group && context); }
    [[nodiscard]] const BIGNUM* Order() const { return EC_GROUP_get0_order(group.get()); }
    [[nodiscard]] Point NewPoint() const {
        Point point(EC_POINT_new(group.get()));
        Require(point != nullptr);
        return point;
    }
    /// True for a value in 1 .. order - 1.
    [[nodiscard]] bool IsScalar(const BIGNUM* value) const {
        return !BN_is_zero(value) && !BN_is_negative(value) && BN_cmp(value, Order()) < 0;
    }
    [[nodiscard]] bool IsHighS(const BIGNUM* s) const {
        const Number half(BN_dup(Order()));
        Require(half && BN_rshift1(half.get(), half.get()) == 1);
        return BN_cmp(s, half.get()) > 0;
    }
    [[nodiscard]] std::string Compressed(const EC_POINT* point) const {
        std::string bytes(ScalarSize + 1, '\0');
        Require(EC_POINT_point2oct(group.get(), point, POINT_CONVERSION_COMPRESSED,
                    reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), context.get()) == bytes.size());
        return bytes;
    }
};

Number ToNumber(std::string_view bytes) {
    Number number(
        BN_bin2bn(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()), nullptr));
    Require(number != nullptr);
    return number;
}

std::string ToBytes(const BIGNUM* number) {
    std::string bytes(ScalarSize, '\0');
    Require(BN_bn2binpad(number, reinterpret_cast<unsigned char*>(bytes.data()), ScalarSize) == ScalarSize);
    return bytes;
}

Number PrivateScalar(const Curve& curve, std::string_view privateKey) {
    Number scalar = ToNumber(privateKey);
    if (privateKey.size() != ScalarSize || !curve.IsScalar(scalar.get()))
        throw std::invalid_argument("That is not a private key.");
    return scalar;
}

Key KeyOf(const Curve& curve, const EC_POINT* point) {
    Key key(EC_KEY_new());
    Require(key && EC_KEY_set_group(key.get(), curve.group.get()) == 1 && EC_KEY_set_public_key(key.get(), point) == 1);
    return key;
}

} // namespace

std::string PublicKey(std::string_view privateKey) {
    const Curve curve;
    const Number scalar = PrivateScalar(curve, privateKey);
    const Point point = curve.NewPoint();
    Require(EC_POINT_mul(curve.group.get(), point.get(), scalar.get(), nullptr, nullptr, curve.context.get()) == 1);
    return curve.Compressed(point.get());
}

Signature Sign(std::string_view privateKey, std::string_view digest) {
    const Curve curve;
    const Number scalar = PrivateScalar(curve, privateKey);
    const Point publicPoint = curve.NewPoint();
    Require(EC_POINT_mul(curve.group.get(), publicPoint.get(), scalar.get(), nullptr, nullptr, curve.context.get()));
    Key key = KeyOf(curve, publicPoint.get());
    Require(EC_KEY_set_private_key(key.get(), scalar.get()) == 1);

    // The nonce comes from the key and the digest, so that it is secret and never used for two messages.
    for (char attempt = 0;; ++attempt) {
        const Number nonce = ToNumber(Crypto::HmacSha256(privateKey, std::string(digest) + attempt));
        if (!curve.IsScalar(nonce.get())) continue;
        const Point point = curve.NewPoint();
        const Number x(BN_new()), y(BN_new()), r(BN_new());
        Require(x && y && r);
        Require(EC_POINT_mul(curve.group.get(), point.get(), nonce.get(), nullptr, nullptr, curve.context.get()) == 1);
        Require(EC_POINT_get_affine_coordinates(curve.group.get(), point.get(), x.get(), y.get(), curve.context.get()));
        Require(BN_nnmod(r.get(), x.get(), curve.Order(), curve.context.get()) == 1);
        const Number inverse(BN_mod_inverse(nullptr, nonce.get(), curve.Order(), curve.context.get()));
        if (BN_is_zero(r.get()) || !inverse) continue;

        // OpenSSL only reads the inverse and r that it is given.
        const Sig signature(ECDSA_do_sign_ex(reinterpret_cast<const unsigned char*>(digest.data()),
            static_cast<int>(digest.size()), inverse.get(), r.get(), key.get()));
        if (!signature) continue;
        int recoveryId = (BN_is_odd(y.get()) ? 1 : 0) | (BN_cmp(x.get(), curve.Order()) >= 0 ? 2 : 0);
        const Number s(BN_dup(ECDSA_SIG_get0_s(signature.get())));
        Require(s != nullptr);
        if (curve.IsHighS(s.get())) {
            Require(BN_sub(s.get(), curve.Order(), s.get()) == 1);
            recoveryId ^= 1;
        }
        return {ToBytes(ECDSA_SIG_get0_r(signature.get())) + ToBytes(s.get()), recoveryId};
    }
}

bool Verify(std::string_view publicKey, std::string_view digest, std::string_view compact) {
    if (compact.size() != 2 * ScalarSize) return false;
    const Curve curve;
    const Point point = curve.NewPoint();
    if (EC_POINT_oct2point(curve.group.get(), point.get(), reinterpret_cast<const unsigned char*>(publicKey.data()),
            publicKey.size(), curve.context.get()) != 1)
        return false;
    Number r = ToNumber(compact.substr(0, ScalarSize));
    Number s = ToNumber(compact.substr(ScalarSize));
    if (!curve.IsScalar(r.get()) || !curve.IsScalar(s.get()) || curve.IsHighS(s.get())) return false;

    const Sig signature(ECDSA_SIG_new());
    Require(signature && ECDSA_SIG_set0(signature.get(), r.get(), s.get()) == 1);
    (void)r.release();
    (void)s.release();
    const Key key = KeyOf(curve, point.get());
    return ECDSA_do_verify(reinterpret_cast<const unsigned char*>(digest.data()), static_cast<int>(digest.size()),
               signature.get(), key.get()) == 1;
}

std::optional<std::string> Recover(std::string_view digest, std::string_view compact, int recoveryId) {
    if (compact.size() != 2 * ScalarSize || recoveryId < 0 || recoveryId > 3) return std::nullopt;
    const Curve curve;
    const Number r = ToNumber(compact.substr(0, ScalarSize));
    const Number s = ToNumber(compact.substr(ScalarSize));
    if (!curve.IsScalar(r.get()) || !curve.IsScalar(s.get())) return std::nullopt;

    // The point R whose x gave r: x is r, or r plus the order when that overflowed; the id's low bit is y's parity.
    const Number x(BN_dup(r.get()));
    Require(x != nullptr);
    if (recoveryId & 2) Require(BN_add(x.get(), x.get(), curve.Order()) == 1);
    const Point point = curve.NewPoint();
    if (EC_POINT_set_compressed_coordinates(
            curve.group.get(), point.get(), x.get(), recoveryId & 1, curve.context.get()) != 1)
        return std::nullopt;

    // The key is r⁻¹ (s R - e G).
    const Number e = ToNumber(digest);
    const Number inverse(BN_mod_inverse(nullptr, r.get(), curve.Order(), curve.context.get()));
    const Number u1(BN_new()), u2(BN_new());
    Require(inverse && u1 && u2);
    Require(BN_mod_mul(u1.get(), e.get(), inverse.get(), curve.Order(), curve.context.get()) == 1);
    Require(BN_mod_sub(u1.get(), curve.Order(), u1.get(), curve.Order(), curve.context.get()) == 1);
    Require(BN_mod_mul(u2.get(), s.get(), inverse.get(), curve.Order(), curve.context.get()) == 1);
    const Point key = curve.NewPoint();
    Require(EC_POINT_mul(curve.group.get(), key.get(), u1.get(), point.get(), u2.get(), curve.context.get()) == 1);
    if (EC_POINT_is_at_infinity(curve.group.get(), key.get())) return std::nullopt;
    return curve.Compressed(key.get());
}

} // namespace Orvak::Sandbox::Secp256k1
