-- Cluster-wide roles. Application users are login roles that belong to
-- `usuarios`, which holds the right to work in the branch schemas. `sistema`
-- only runs the account lock; its password comes from the environment of
-- psql (COOP_CLAVE_SISTEMA), so it is on no command line.
select not exists (select 1 from pg_roles where rolname = 'usuarios') as falta_usuarios \gset
\if :falta_usuarios
  create role usuarios nologin;
\endif

select not exists (select 1 from pg_roles where rolname = 'sistema') as falta_sistema \gset
\if :falta_sistema
  create role sistema login;
\endif
\getenv clave_sistema COOP_CLAVE_SISTEMA
alter role sistema with login password :'clave_sistema';
